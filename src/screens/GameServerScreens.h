#pragma once

#include "platform/scene/Component.h"
#include "services/server/ServerScreens.h"

namespace crumbtrail {

/// Carries the server's answers to the game's own pop-ups, wait indicator and map.
class GameServerScreens : public Component, public ServerScreens {
public:
    void SetShow(bool v, LoadingType type) override;
    int LastPopupIndex() const override;
    void ShowNotice(const std::string& text) override;
    void CloseOptions() override;
    void ShowCouponText(int textNumber) override;
    void RemoveAdvertisements() override;
    void ReloadWorldMap() override;

    void OnCreate() override { Instance = this; }
};

}  // namespace crumbtrail
