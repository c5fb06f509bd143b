#pragma once

#include "foundation/game/GameScreens.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

/// The indicator that covers the screen while the game waits for the network.
class Loading : public Component {
public:
    static inline SceneStatic<Loading*> Instance;

    static Loading& AddTo(SceneObject& canvas);

    void SetShow(bool v, LoadingType type);

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    SceneObject* root = nullptr;
    bool m_isShow = false;
    SceneObject* loading1 = nullptr;  ///< For `Circle`.
    SceneObject* loading2 = nullptr;  ///< For `Icon`.
};

}  // namespace crumbtrail
