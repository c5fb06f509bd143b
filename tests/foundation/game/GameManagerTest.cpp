/*
 * Takes the game manager through loading, screen changes, stage starts and achievements, and
 * checks the order of its calls as well as their results. The fixture hands itself to the manager
 * as loading display and stage starter, and the screens are NotingRoot objects; all of them append
 * to one list, so a single comparison shows how the calls interleave. Tests that care only about
 * later calls empty the list after start-up. Starting again within a test keeps the save, which
 * the booster and achievement tests depend on.
 */
#include <gmock/gmock.h>

#include "foundation/GameFixture.h"
#include "foundation/game/Timechk.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/system/FatalError.h"
#include "platform/system/Resources.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Writes down the start and end of its screen under the name of its scene object. It keeps a
// reference to the fixture's list, so neither method may run once that list is gone.
class NotingRoot : public ScreenRoot {
public:
    NotingRoot(GAMESTATE state, Calls& calls) : ScreenRoot(state), m_Calls(calls) {}
    void StartUI() override { m_Calls.push_back("start " + Object().Name()); }
    void EndUI() override { m_Calls.push_back("end " + Object().Name()); }

private:
    Calls& m_Calls;
};

class GameManagerTest : public GameFixture, public LoadingProgress, public StageStarter {
protected:
    void ProgressLoading() override { m_Calls.emplace_back("bar"); }
    // Notes the frame number, so that steps spread over frames can be told from several steps in
    // one frame.
    void ProgressState() override { m_Calls.push_back(fmt::format("step {}", Time::FrameCount())); }
    void ProgressLoadingEnd() override { m_Calls.emplace_back("loaded"); }
    void StartGame(int stage) override { m_Calls.push_back(fmt::format("stage {}", stage)); }

    void StartWithScreens(bool fromEditor = false) {
        GameFixture::StartGame([this, fromEditor](GameManager& game) {
            game.isPlayFromEditor = fromEditor;
            game.m_Title = this;
            game.m_StageStarter = this;
            game.m_WorldMap = &Root().AddChild("World");
            // The second entry is null, so these tests also need the manager to cope with a gap in
            // the list.
            game.m_UIRootInfo = {&Root().AddChild("title").Add<NotingRoot>(GAMESTATE::Main, m_Calls), nullptr,
                                 &Root().AddChild("map").Add<NotingRoot>(GAMESTATE::WorldMap, m_Calls),
                                 &Root().AddChild("stage").Add<NotingRoot>(GAMESTATE::ThreeMatch, m_Calls)};
        });
    }

    // Leaves the list empty, so the next comparison sees only calls made since this one.
    Calls TakeCalls() { return std::exchange(m_Calls, {}); }

    Calls m_Calls;
};

TEST_F(GameManagerTest, LoadsInSixStepsOnSixFrames) {
    StartWithScreens();
    EXPECT_THAT(TakeCalls(), ElementsAre("start title", "bar", "step 1", "step 2", "step 3", "step 4",
                                         "step 5", "step 6", "loaded"));
    EXPECT_TRUE(Game().m_WorldMap->IsActive());
    EXPECT_THAT(m_Errors, testing::IsEmpty());

    StartWithScreens(/*fromEditor=*/true);
    // Started from the editor, loading shows no bar, takes five steps in place of six and goes
    // straight on to the stage, ending the title before the stage starts. The frame count begins
    // at 1 again with the new start.
    EXPECT_THAT(TakeCalls(), ElementsAre("start title", "step 1", "step 2", "step 3", "step 4", "step 5",
                                         "loaded", "end title", "start stage"));
}

TEST_F(GameManagerTest, OnlyTheFirstRunHandsOutBoostersAndItKeepsItsLanguage) {
    StartWithScreens();
    EXPECT_TRUE(Data().GamePlayFirst);
    EXPECT_THAT(Data().MyItemCnt, ElementsAre(2, 2, 2));
    // Makes the saved counts differ from a fresh hand-out. If the second run handed out boosters
    // again, the first count would read 2 or 3 and not 1.
    Data().AddBoosters(0, -1);

    StartWithScreens();
    EXPECT_FALSE(Data().GamePlayFirst);
    EXPECT_THAT(Data().MyItemCnt, ElementsAre(1, 2, 2));
    EXPECT_EQ(TableDataManager::Instance()->currentLanguage, TableDataManager::Language::EN);
}

TEST_F(GameManagerTest, ABrokenWorldFileEndsTheGameAndLeavesTheSaveAlone) {
    const ScratchFolder folder;
    folder.Write("Data/Stage/World/WorldData.txt", "{");
    const ResourceOverlay overlay(folder.Path());
    // Only launched here, so that the loading steps run inside the checked Step(10) and the error
    // surfaces there.
    LaunchGame();
    EXPECT_THAT([this] { Step(10); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("WorldData")));
    // Nothing may have been written before the failure, or a failed start could replace a player's
    // progress.
    EXPECT_THAT(Store().Entries(), testing::IsEmpty());
}

TEST_F(GameManagerTest, AStateChangeSwapsTheRootsAndAskingAgainOnlyResetsTheMap) {
    StartWithScreens();
    TakeCalls();
    Game().SetGameState(GAMESTATE::ThreeMatch);
    // The negated "or" demands that both are off: the camera and the map belong to the world map
    // state.
    EXPECT_FALSE(Game().WorldCamera->IsEnabled() || Game().m_WorldMap->IsActive());
    Game().SetGameState(GAMESTATE::WorldMap);
    EXPECT_THAT(TakeCalls(), ElementsAre("end title", "start stage", "end stage", "start map"));
    EXPECT_FALSE(Root().FindChild("stage")->IsActive());
    EXPECT_TRUE(Root().FindChild("map")->IsActive());

    // Switched off by hand, so that asking for the state already in force has something visible to
    // repair. The roots must not be ended and started again for it, hence the empty list below.
    Game().m_WorldMap->SetActive(false);
    Game().SetGameState(GAMESTATE::WorldMap);
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    EXPECT_TRUE(Game().WorldCamera->IsEnabled() && Game().m_WorldMap->IsActive());
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
}

TEST_F(GameManagerTest, AStageStartsOneFrameAfterThePoolIsCleared) {
    static const Prefab piece("Piece", [](SceneObject&) {});
    StartWithScreens();
    TakeCalls();
    // A pooled object still in use when the stage is asked for. GameStart switches it off at once
    // but calls the stage starter only on the next frame, so the list stays empty until Step().
    const SceneObject& leftOver = ObjectPool::Instance->GetObject(piece, Root());
    Game().GameStart(7);
    EXPECT_FALSE(leftOver.IsActive());
    EXPECT_THAT(m_Calls, testing::IsEmpty());
    Step();
    EXPECT_THAT(m_Calls, ElementsAre("stage 7"));
}

TEST_F(GameManagerTest, AchievementsAdvanceOneThresholdAtATimeWhileSignedIn) {
    StartWithScreens();
    TableDataManager::Instance()->m_achivement = {{.type = AchievementType::Star, .value = 10},
                                                  {.type = AchievementType::Star, .value = 20},
                                                  {.type = AchievementType::Score, .value = 5}};
    Game().RefreshAchievements();
    // The table above has no combo entry, and -1 says that no threshold is left to reach.
    EXPECT_EQ(Game().AcvNextCombo, -1);
    const auto nextAfter = [](int stars) {
        Game().GPGS_AchivenmentCompare(AchievementType::Star, stars);
        return Game().AcvNextStar;
    };
    // Signed out, 99 stars change nothing. Signed in, 9 is short of 10; 99 passes 10 but not 20 in
    // the same call; 20 then reaches its threshold exactly, which counts. After that -1 stays,
    // whatever is reported.
    EXPECT_EQ(nextAfter(99), 10);
    Data().LoginChk = true;
    EXPECT_EQ(nextAfter(9), 10);
    EXPECT_EQ(nextAfter(99), 20);
    EXPECT_EQ(nextAfter(20), -1);
    EXPECT_EQ(nextAfter(99), -1);

    StartWithScreens();
    // Two star thresholds were passed, and the index reached is read back from the save.
    EXPECT_EQ(Data().AcvStarIndex, 2);
}

TEST_F(GameManagerTest, TheStartMarkerOutlivesItsSceneAndNotesAPause) {
    Root().AddChild("Timechk").Add<Timechk>();
    m_Runtime->AddScene("Next", [](SceneObject&) {});
    m_Runtime->LoadScene("Next");
    // The marker was added to the scene just replaced, yet it is still there. An assertion, since
    // the following lines go through the pointer.
    ASSERT_NE(Timechk::instance, nullptr);
    Send({.type = InputEvent::Type::Pause});
    EXPECT_FALSE(Timechk::instance->isLoadingChek);
    // A restart, unlike a scene change, does end the marker, and the static pointer must be
    // cleared along with it.
    Restart();
    EXPECT_EQ(Timechk::instance, nullptr);
}

}  // namespace
}  // namespace crumbtrail
