#pragma once

#include "screens/ScreenTest.h"
#include "screens/map/StageItem.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"

namespace crumbtrail {

/// A test that begins on the world map.
class MapTest : public ScreenTest {
protected:
    /// A player whose newest stage has that number, with one star on the few before it, and no pop-up due.
    void EnterMapAt(int stage) {
        SavePlayer([stage](GameData& data) {
            data.SetMapPosition(0, stage - 1);
            data.Set(&GameData::AdsFreeChk, true);
            for (int cleared = std::max(1, stage - 4); cleared < stage; ++cleared) {
                data.SSD_Save(cleared, {.BestScore = 1, .BestStartCnt = 1});
                data.SetBestStarCount(cleared, 1, false);
            }
        });
        EnterMap();
    }

    /// Starts the program anew and goes to the map.
    void EnterMap() {
        Launch();
        Step(2);
    }

    static StageItemManager& Map() { return *StageItemManager::Instance; }
    static WorldMapUI& Menu() { return *WorldMapUI::instance; }
    static StageItem& ButtonOf(int stage) { return *Map().TotalStage.at(stage - 1); }
};

}  // namespace crumbtrail
