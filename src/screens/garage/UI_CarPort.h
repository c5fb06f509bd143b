#pragma once

#include "platform/scene/SceneStatic.h"
#include "screens/UI_Base.h"

namespace crumbtrail {

class CarPortManager;
class GameManager;

/// The garage's screen root.
class UI_CarPort : public UI_Base {
public:
    static inline SceneStatic<UI_CarPort*> Instance;

    /// Builds the garage and hands it to the game manager.
    static UI_CarPort& AddTo(SceneObject& root, GameManager& game);

    UI_CarPort() : UI_Base(GAMESTATE::CarPort) { Instance = this; }

    void StartUI() override;
    void EndUI() override {}
    void MoveToWorldMap();

private:
    CarPortManager* m_carportmanager = nullptr;
};

}  // namespace crumbtrail
