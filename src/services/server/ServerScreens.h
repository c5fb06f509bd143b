#pragma once

#include <string>

#include "foundation/game/GameScreens.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// What the server's answers do to the screens. The plain class is a scene that has none.
class ServerScreens {
public:
    /// Set by the scene that has screens.
    static inline SceneStatic<ServerScreens*> Instance;

    /// The scene's, or else the plain one.
    static ServerScreens& Current() {
        static ServerScreens none;
        return Instance ? *Instance : none;
    }

    virtual ~ServerScreens() = default;

    /// Shows or hides the network-wait indicator.
    virtual void SetShow(bool /*v*/, LoadingType /*type*/) {}

    /// The number of the pop-up that was asked for last, or -1.
    virtual int LastPopupIndex() const { return -1; }
    /// Opens the notice pop-up with a text and no action.
    virtual void ShowNotice(const std::string& /*text*/) {}

    /// Starts the options pop-up's closing animation, at whose end a granted coupon is paid.
    virtual void CloseOptions() {}
    /// Puts the text of that number into the options' coupon field.
    virtual void ShowCouponText(int /*textNumber*/) {}

    virtual void RemoveAdvertisements() {}
    /// The player's state was replaced: the map takes its position from it again and refreshes its display.
    virtual void ReloadWorldMap() {}
};

}  // namespace crumbtrail
