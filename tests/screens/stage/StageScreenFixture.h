#pragma once

#include "engine/StageTest.h"
#include "screens/ScreenTest.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace crumbtrail {

/// The whole game for a returning player with two of each booster and 1000 gold, taken straight into a stage.
class StageScreenFixture : public ScreenTest {
protected:
    /// A number at which every booster is open.
    static constexpr int kLateStage = 42;

    StageScreenFixture() {
        m_Data.Write("Tutorial.txt", "[]");
        SavePlayer([](GameData& data) { data.Set(&GameData::MyGold, 1000); });
        Launch();
        Popups().Init();
        Game().m_isTouch = true;
    }

    /// A full board without a match. Swapping (2, 3) and (2, 4) lines up three reds in row 4.
    static Stage FullStage() {
        return StageOf({"YGBPOYGBP",  //
                        "BPOYGBPOY",  //
                        "OYGBPOYGB",  //
                        "GBROYGBPO",  //
                        "RRYGBPOYG",  //
                        "YGBPOYGBP",  //
                        "BPOYGBPOY",  //
                        "OYGBPOYGB",  //
                        "GBPOYGYYO"});
    }

    void Enter(const Stage& stage, int number = kLateStage) {
        UseStage(number, stage);
        Game().SetGameState(GAMESTATE::ThreeMatch);
        Game().GameStart(number);
        StartPlay();
        Wait(0.5f);
    }

    /// Closes the mission pop-up, and waits for the player's turn.
    void StartPlay() {
        ASSERT_TRUE(WaitForPopup(Popup::Mission));
        Picture("mission");
        Tap("Play");
        ASSERT_TRUE(WaitForPopup(-1));
        Settle();
    }

    void Settle() {
        ASSERT_TRUE(WaitUntil([] { return Match().IsAtRest(); }));
    }
    void Swap(CellAt from, CellAt to) { DragPointer(PointAt(from), PointAt(to)); }

    static UI_ThreeMatch& Screen() { return *UI_ThreeMatch::Instance; }
    static MatchManager& Match() { return *MatchManager::Instance; }
    static Vec2 PointAt(CellAt at) { return ScreenPosition(Match().GetBoard(at.x, at.y)->Object()); }
    static int MovesLeft() { return Match().m_CSD.limit_Move; }

private:
    // The shipped tutorial is written for the shipped boards.
    ScratchFolder m_Data;
    ResourceOverlay m_NoTutorial{m_Data.Path(), "Data/"};
};

}  // namespace crumbtrail
