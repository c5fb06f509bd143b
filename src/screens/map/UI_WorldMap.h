#pragma once

#include "platform/scene/SceneStatic.h"
#include "screens/UI_Base.h"

namespace crumbtrail {

/// The root of the world map's screen: decides what opens when the map is entered, and in which order.
class UI_WorldMap : public UI_Base {
public:
    static inline SceneStatic<UI_WorldMap*> Instance;
    /// The newest stage, from 0, at which the packages come on sale and a notice says so.
    static constexpr int kPackageStage = 29;

    UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) { Instance = this; }

    /// From `kPackageStage` on, until all four are bought.
    static bool ArePackagesOnOffer();

    void StartUI() override;
    void EndUI() override {}
    /// Brings the truck, the view and the menu in line with the player's state.
    void MyDataSetting();

private:
    void OpenEntryPopup();
    void RefreshMenu();
    Routine Co_AnnouncePackages();
};

}  // namespace crumbtrail
