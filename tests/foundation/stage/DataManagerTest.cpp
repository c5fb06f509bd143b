/*
 * Checks the JSON form of stages, and how stage, world, item and player records are saved and
 * loaded. Each DataManagerTest has a scratch folder that serves as the editor's save folder and
 * also overlays the game's resources, so a file written there is what loading that path finds.
 * Failures come in two ways: some calls throw DataError, whose text ErrorOf returns, and others
 * log an error and return nothing.
 */
#include <gmock/gmock.h>

#include "foundation/common/Extensions.h"
#include "foundation/stage/DataManager.h"
#include "foundation/stage/SampleStages.h"
#include "platform/system/Resources.h"
#include "support/SceneTest.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the call and gives the text of its DataError, or "no error" if it returns normally, so a
// failure that did not happen shows as a readable mismatch. Other exceptions pass through and fail
// the test.
template <typename Load>
std::string ErrorOf(Load load) {
    try {
        load();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(StageJson, IsCompactInDeclaredOrderAndReadsBackTheSame) {
    const std::string text = ToJson(BusyStage());
    EXPECT_TRUE(FromJson<Stage>(text) == BusyStage());

    // These fragments fix what reading back cannot show: key order, enumerators written by name,
    // and empty values written as null.
    EXPECT_THAT(text, StartsWith(R"({"DropDirs":[["U"],["U"],)"));
    EXPECT_THAT(text, HasSubstr(R"(]],"isUseGravity":true,"panels":[{"listinfo":[)"
                                R"({"paneltype":"Default_Full","defence":-1,"value":0,"addData":null},)"));
    // The panel's extra data is JSON text held within a JSON string, hence the escaped quotes.
    EXPECT_THAT(
        text,
        HasSubstr(
            R"("addData":"{\"Type\":\"Mid\",\"Dir_In\":\"Left\",\"Dir_Out\":\"Right\",\"WaropIndex\":45}")"));
    EXPECT_THAT(text, HasSubstr(R"("foodSpawnLineY":null,"SpiralSpawnLineY":[true,)"));
    // This score is beyond the range of a 32-bit integer, so the field and its reading need a
    // wider type.
    EXPECT_THAT(text, HasSubstr(R"("scoreStar3":5000000000,"limit_Move":20,"missionType":"OrderN",)"));
    EXPECT_THAT(
        text,
        EndsWith(R"("S_Tree_SettingType":"Basic","JewelTreeItem":["Line_X","Line_X","Line_X","Line_X"],)"
                 R"("JewelTreeItemColor":["Rnd","Rnd","Rnd","Rnd"]})"));
}

TEST(StageJson, AbsentKeysKeepTheirDefaults) {
    Stage expected;
    expected.limit_Move = 7;
    // A leading byte order mark, nulls and an unknown key must all leave the defaults alone. The
    // one real value, 7, proves that the text was read at all.
    EXPECT_TRUE(FromJson<Stage>("\xEF\xBB\xBF"
                                R"({"limit_Move":7,"focus":null,"KeySpawnLine":null,"note":1})") == expected);
}

TEST(Extensions, StepsRoundAnEnumeration) {
    using enum ConveyerBeltDir;
    // The order these steps imply is Left, Top, Right, Bottom, wrapping at both ends. A value
    // outside the enumeration, such as 9, goes to the first member.
    EXPECT_EQ(Extensions::Next(Top), Right);
    EXPECT_EQ(Extensions::Next(Bottom), Left);
    EXPECT_EQ(Extensions::Before(Top), Left);
    EXPECT_EQ(Extensions::Before(Left), Bottom);
    EXPECT_EQ(Extensions::Next(static_cast<ConveyerBeltDir>(9)), Left);
}

class DataManagerTest : public SceneTest {
protected:
    // Path_Stage is static and outlives the test, so the destructor puts the usual value back. The
    // backslashes are deliberate: the saved file is later looked for under ordinary folders.
    DataManagerTest() { DataManager::Path_Stage = m_Folder.Path().string() + "\\editor\\"; }
    ~DataManagerTest() override { DataManager::Path_Stage = m_UsualPath; }

    // The order of members matters: the usual path is copied before the constructor's body changes
    // it, and the overlay is made after the folder it points to and destroyed before it.
    const std::string m_UsualPath = DataManager::Path_Stage;
    ScratchFolder m_Folder;
    ResourceOverlay m_Overlay{m_Folder.Path()};
};

TEST_F(DataManagerTest, SavesIntoTheSetsFolderWhichItMakes) {
    DataManager::SaveStage(7, PlainStage(), 2);
    // Saved twice under the same number, so the second stage must replace the first.
    DataManager::SaveStage(7, BusyStage(), 2);

    // The set number picks a letter for the folder: 0 is A, 2 is C, and 25, the last allowed, is
    // Z.
    const auto file = m_Folder.Path() / "editor/C/7.txt";
    EXPECT_THAT(ReadWholeFile(file).value(), StartsWith("\xEF\xBB\xBF{"));
    EXPECT_TRUE(DataManager::LoadStageFile(file) == BusyStage());

    // A plain file named A keeps the folder A from being made, which forces the write to fail.
    m_Folder.Write("editor/A", "a file in the folder's place");
    EXPECT_THAT(ErrorOf([] { DataManager::SaveStage(7, Stage(), 0); }),
                HasSubstr("A/7.txt: cannot be written"));
    EXPECT_EQ(ErrorOf([] { DataManager::SaveStage(7, Stage(), 26); }), "set: 26 is out of range (0 to 25)");
}

TEST_F(DataManagerTest, AnUnfinishedStageLoadsForEditingButNotForPlay) {
    Stage unfinished = PlainStage();
    // With no colour switched on the stage cannot be played, but the editor must still open it to
    // finish it. LoadStage makes this check and LoadStageDraft does not.
    unfinished.appearColor.fill(false);
    m_Folder.Write("Data/Stage/900.txt", ToJson(unfinished));

    EXPECT_TRUE(DataManager::LoadStageDraft(900) == unfinished);
    EXPECT_EQ(ErrorOf([] { DataManager::LoadStage(900); }),
              "Data/Stage/900.txt: appearColor: no colour is in play");
    EXPECT_EQ(ErrorOf([] { DataManager::LoadStage(901); }), "Data/Stage/901.txt: missing or unreadable");
}

TEST_F(DataManagerTest, TheGamesOwnWorldAndItemFilesLoad) {
    // Nothing was written to the scratch folder here, so the overlay is empty and the game's own
    // files are read.
    EXPECT_EQ(DataManager::LoadWorld().m_DicMissionType.size(), 500u);

    MysteryData mystery = DataManager::LoadMysteryData();
    // The totals are worked out from the loaded lists by InitTotal(), so it has to run before they
    // are read.
    mystery.InitTotal();
    EXPECT_THAT(mystery.totalonlyItem, testing::Each(testing::Gt(0)));
    EXPECT_EQ(mystery.total.back(), 21);
    EXPECT_EQ(mystery.totalonlyItem.back(), 9);

    S_TreeData tree = DataManager::LoadSTreeData().value();
    tree.InitTotal();
    EXPECT_THAT(tree.total, ElementsAre(100, 100, 100, 100, 15));
}

TEST_F(DataManagerTest, BrokenWorldAndItemFilesAreReported) {
    m_Folder.Write("Data/Stage/World/WorldData.txt", R"({"m_DicMissionType":{"1":"Food","2":"Soup"}})");
    // The message names the file and the path to the faulty entry, down to the key, so a data
    // author can find it.
    EXPECT_EQ(ErrorOf([] { DataManager::LoadWorld(); }),
              R"(Data/Stage/World/WorldData.txt: m_DicMissionType.2: unknown member name "Soup")");

    MysteryData mystery;
    mystery.List_Prob[2][5] = -1;
    m_Folder.Write("Data/Stage/Item/MysteryData.txt", ToJson(mystery));
    EXPECT_THAT(ErrorOf([] { DataManager::LoadMysteryData(); }),
                HasSubstr("List_Prob[2][5]: -1 is out of range"));

    m_Folder.Write("Data/Stage/Item/S_TreeData.txt", R"({"List_Prob":[]})");
    // This loader does not throw: an unusable file gives an empty result and a logged error.
    EXPECT_FALSE(DataManager::LoadSTreeData());
    EXPECT_THAT(m_Errors, ElementsAre("S_TreeData.txt 파일이 존재하지 않습니다."));
}

TEST_F(DataManagerTest, StoredRecordsComeBackUnlessAbsentOrDamaged) {
    const MissionInfo goal{MissionType::Jam, MissionKind::Jam, 4};
    DataManager::SaveToPlayerPrefs("goal", goal);
    // Valid JSON, but a number where a record is expected.
    DataManager::SaveToPlayerPrefs("number", 5);

    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<MissionInfo>("goal"), goal);
    EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<MissionInfo>("absent"));
    EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<MissionInfo>("number"));
    // Just one error: a damaged entry is logged with its key, while an absent one is quietly
    // empty.
    EXPECT_THAT(m_Errors, ElementsAre(StartsWith("error Load Data!!!!!!!!!!!!!!number")));
}

}  // namespace
}  // namespace crumbtrail
