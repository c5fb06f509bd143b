/*
 * Checks what passes between the editor's grid and the stage files: odd values, backups, foreign
 * files, failed saves, and a round trip of the shipped stages. Opening is left to the tests,
 * because several have to put a file in place first. The fixture points the stage path at a
 * scratch folder, in which the files of the set in use lie under "C".
 */
#include <gmock/gmock.h>

#include "editor/EditorFixture.h"
#include "editor/StageFile.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using StageFileTest = EditorFixture;

TEST_F(StageFileTest, ValuesThatThePaletteLacksSurviveAWriteBack) {
    Stage stage = BlankStage();
    // The record is written straight to the file, since an Ice_Cage of 77 cannot be picked from
    // the palette.
    stage.panels[4].listinfo.insert(
        stage.panels[4].listinfo.end(),
        {{PanelType::Ice_Cage, 77}, {PanelType::Warp_Out, -1, 3}, {PanelType::Warp_In, -1, 5}});
    stage.items[4] = ItemType::Donut;
    stage.colors[4] = ColorType::BLUE;
    DataManager::SaveStage(kUnusedStage, stage, kSet);
    Open();
    // Painting makes the editor change this very cell. The floor goes in below the cage, and the
    // values around it have to come through unchanged.
    Pick(PanelType::Wafer_floor, 2);
    Paint({4});
    EXPECT_EQ(Cell(4), "Default_Full Wafer_floor:2 Ice_Cage:77 Warp_Out=3 Warp_In=5 | Donut BLUE");
}

TEST_F(StageFileTest, NewPutsABlankStageOnTheGridAndKeepsTheOldFile) {
    Open();
    Pick(PanelType::Bread_Block, 2);
    Paint({0});
    Click(Named("Save"));
    const auto painted = ReadWholeFile(m_Folder.Path() / "C/9007.txt");
    ASSERT_TRUE(painted);

    // The first New moves the painted file to the backup. The later New, Save and New must not
    // push it out again in favour of a blank stage.
    Click(Named("New"));
    Click(Named("New"));
    Click(Named("Save"));
    Click(Named("New"));
    EXPECT_EQ(Cell(0), "Default_Full | Normal Rnd");
    EXPECT_EQ(DataManager::LoadStageDraft(kUnusedStage).panels, BlankStage().panels);
    EXPECT_EQ(ReadWholeFile(FilePath() + ".bak"), painted);
}

TEST_F(StageFileTest, OnlyTheEditedStageIsReadFromItsSetsFolder) {
    Open();
    Click(Named("Save"));
    // These are decoys: if the whole folder took precedence, the last two lookups would find them
    // instead of the files under the resource root.
    for (const char* other : {"C/1.txt", "C/World/WorldData.txt"}) {
        fs::create_directories((m_Folder.Path() / other).parent_path());
        ASSERT_FALSE(WriteWholeFile((m_Folder.Path() / other).string(), "not a stage"));
    }
    EXPECT_EQ(Resources::Find("Data/Stage/9007.txt"), fs::path(FilePath()));
    EXPECT_EQ(Resources::Find("Data/Stage/1.txt"), Resources::Root() / "Data/Stage/1.txt");
    EXPECT_EQ(Resources::Find("Data/Stage/World/WorldData.txt"),
              Resources::Root() / "Data/Stage/World/WorldData.txt");
}

TEST_F(StageFileTest, AFileThatIsNoStageIsReportedAndOnlyNewReplacesIt) {
    // One text is no JSON at all, the other is valid JSON without a stage in it.
    for (const std::string foreign : {"shopping list", R"({"eggs": 12})"}) {
        ASSERT_FALSE(WriteWholeFile(FilePath(), foreign));
        Open();
        EXPECT_THAT(Status(), HasSubstr("Not loaded"));
        Click(Named("Save"));
        Click(Named("Play"));
        EXPECT_THAT(Status(), HasSubstr("is not a stage record"));
        EXPECT_EQ(ReadWholeFile(FilePath()), foreign);
        // In the second round a backup from the first already exists, and it has to give way to
        // the newer foreign file.
        Click(Named("New"));
        EXPECT_EQ(ReadWholeFile(FilePath() + ".bak"), foreign);
    }
}

TEST_F(StageFileTest, AFailedSaveIsShownAsFailedAndKeepsTheWorkOnTheGrid) {
    // A plain file named "C" keeps the folder from being created, so saving has to fail. Play
    // saves first and must therefore stay in the editor.
    ASSERT_FALSE(WriteWholeFile(m_Folder.Path() / "C", "a file where the set's folder should be"));
    Open();
    Pick(PanelType::Bread_Block, 2);
    Paint({40});
    for (const char* button : {"Save", "Play"}) {
        SCOPED_TRACE(button);
        Click(Named(button));
        ASSERT_EQ(m_Runtime->SceneName(), "EditorMode");
        EXPECT_THAT(Status(), HasSubstr("Not saved"));
        EXPECT_EQ(Cell(40), "Default_Full Bread_Block:2 | None None");
    }
}

TEST_F(StageFileTest, UnfinishedWorkIsSavedAndItsPlayStopsAtTheGamesOwnCheck) {
    Open();
    // Cake_B is laid alone here, whereas painting Cake_A lays the whole body. Such a stage can be
    // saved, but the check at its start logs the fault and shows the Notice.
    Pick(PanelType::Cake_B, 3);
    Paint({40});
    Click(Named("Play"));
    ASSERT_TRUE(WaitUntil([this] { return LogCount("the cake is missing") > 0; }));
    ASSERT_TRUE(WaitUntil([] { return Popup_Manager::INSTANCE().Top() == Popup::Notice; }));
    Click(Named("GoToEditor"));
    Step();
    ASSERT_EQ(m_Runtime->SceneName(), "EditorMode");
    EXPECT_EQ(Cell(40), "Default_Full Cake_B:3 | None None");
}

/// A share of the shipped stages each, so that they run side by side.
class ShippedStageTest : public EditorFixture, public testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 4;
};

/// A stage without its own gravity is saved with `U` spelt out for every cell, and with no flags for "all
/// rows".
Stage AsTheEditorSpellsIt(Stage stage) {
    if (stage.isUseGravity) return stage;
    // The resize only fills up missing cells; directions already in the list are kept.
    stage.DropDirs.resize(kCellCount, {DROP_DIR::U});
    for (const auto& group : EditorManager::kSpawnGroups) {
        // Flags that leave out some row stay as they are, since they carry information.
        if (stage.*group.rows == Stage::kEveryLine) stage.*group.rows = std::nullopt;
    }
    return stage;
}

TEST_P(ShippedStageTest, KeepsEverythingThroughTheEditor) {
    int opened = 0;
    for (const auto& file : fs::directory_iterator(Resources::Root() / "Data/Stage")) {
        // Subfolders such as World are skipped, as std::stoi throws on a name without a leading
        // number.
        if (!file.is_regular_file()) continue;
        const int number = std::stoi(file.path().stem());
        // With four shares, stage 10 falls to share 2.
        if (number % kShares != GetParam()) continue;
        const Stage shipped = AsTheEditorSpellsIt(DataManager::LoadStageFile(file.path()));
        Open(number);
        ASSERT_TRUE(Editor().SaveStage()) << Status();
        const auto firstSave = ReadWholeFile(FilePath(number));
        ASSERT_TRUE(DataManager::LoadStageFile(FilePath(number)) == shipped) << number;
        // The second pass starts from the editor's own file and must give the same bytes, so
        // repeated saving changes nothing.
        Open(number);
        ASSERT_TRUE(Editor().SaveStage()) << Status();
        ASSERT_EQ(ReadWholeFile(FilePath(number)), firstSave) << number;
        ++opened;
    }
    // A share without any stage would otherwise pass untested.
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Share, ShippedStageTest, testing::Range(0, ShippedStageTest::kShares));

}  // namespace
}  // namespace crumbtrail
