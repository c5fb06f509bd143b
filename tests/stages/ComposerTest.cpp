/*
 * Checks that sketches written as text become the right stages or are refused with a message that
 * names the fault, that the sketches in kSources space out their lessons, and that a survey
 * reports what is outside its limits. The small drawings go through Build, which puts the text
 * into a file because ReadRecords takes a path.
 */
#include <gmock/gmock.h>

#include "compose/library/Composer.h"
#include "compose/library/Project.h"
#include "compose/library/Survey.h"
#include "foundation/common/DataError.h"
#include "support/ScratchFolder.h"

namespace crumbtrail::compose {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Stage Build(const std::string& source) {
    const ScratchFolder folder;
    WriteText(folder.Path() / "sketch.txt", source);
    return BuildStage(ReadRecords(folder.Path() / "sketch.txt").at(0), {});
}

TEST(Composer, MirrorsADrawingAndCountsItsGoals) {
    // Five columns are mirrored about column 4 to make nine. The 2 in column 1 also lands in
    // column 7, while the 3 in the middle is not doubled, so the goal is 2 + 2 + 3 = 7. The belt
    // running right from column 0 becomes one that starts in column 8 and runs left.
    const Stage stage = Build(
        "goals Bread\ndraw board Bread_Block Belt\n"
        "ooooo ..... .....\nooooo ..... >>>..\nooooo .2..3 .....\n");
    EXPECT_EQ(stage.missionInfo.at(0).count, 7);
    EXPECT_EQ(stage.panels[CellIndex(7, 2)].listinfo.back().defence, 2);
    const ConveyerBeltInfo start = stage.panels[CellIndex(8, 1)].Find(PanelType::ConveyerBelt)->BeltInfo();
    EXPECT_EQ(start.Type, ConveyerBeltType::Start);
    EXPECT_EQ(start.Dir_Out, ConveyerBeltDir::Left);
}

TEST(Composer, RefusesAFaultyDrawing) {
    // In the second case the x in columns 3 and 4 is mirrored to column 5, which covers all three
    // cells above 4,2.
    const std::pair<std::string, std::string> cases[] = {
        {"goals Red=9\ndraw board\nooooo\noooo\n", "sketch.txt:4: oooo is neither 5 nor 9 wide"},
        {"goals Red=9\ndraw board Fixed_Block\nooooo .....\nooooo ...xx\nooooo .....\n", "4,2 never fills"},
        {"goals Red=9\ndraw board\nooooo\no....\n", "0,1 never fills or never matches"},
        {"goals Red=9\ndraw board Donut\n.oooo x....\n", "Donut is drawn over a hole"},
        {"goals Wafer\ndraw board\nooooo\n", "nothing counts for Wafer"},
    };
    for (const auto& [source, message] : cases) {
        const std::string& text = source;
        EXPECT_THAT([&text] { Build(text); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(Composer, ItsSourcesTeachSomethingNewEveryFiveToTwentyStages) {
    const Composer composer(paths::kSources);
    int last = 15;
    for (const auto& [number, sketch] : composer.Drawn()) {
        // Lessons up to stage 15 are skipped, so the next one must fall on stages 20 to 35.
        if (number <= last || !sketch.Has("teaches")) continue;
        EXPECT_TRUE(number - last >= 5 && number - last <= 20) << number;
        EXPECT_TRUE(sketch.Has("page")) << number;
        last = number;
    }
}

TEST(Survey, NamesWhatIsOutOfBounds) {
    std::map<int, Tally> stages;
    for (int number = 1; number <= 50; ++number) stages[number] = {100, number <= 20 ? 90 : 65, 38, 15};
    EXPECT_THAT(FindBreaches(stages), ElementsAre());
    // 79 clears are too few for stage 20 although 65 were enough for stage 21, so the two have
    // different floors.
    stages[20].clears = 79;
    stages[21].clears = 14;
    EXPECT_THAT(FindBreaches(stages), ElementsAre(HasSubstr("stage 20"), HasSubstr("stage 21")));
    for (auto& [number, tally] : stages) tally = {100, 100, 50, 50};
    EXPECT_THAT(FindBreaches(stages), ElementsAre(HasSubstr("are clears"), HasSubstr("three stars")));
}

}  // namespace
}  // namespace crumbtrail::compose
