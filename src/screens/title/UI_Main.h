#pragma once

#include <vector>

#include "platform/scene/SceneStatic.h"
#include "screens/UI_Base.h"

namespace crumbtrail {

class Anchor;
class GameManager;
class Label;
class SpriteRenderer;

/// The title screen. It shows how far loading has come, and then leads on without waiting for a tap.
class UI_Main : public UI_Base, public LoadingProgress {
public:
    static inline SceneStatic<UI_Main*> Instance;

    /// Builds the screen and plugs it into the game.
    static UI_Main& AddTo(SceneObject& canvas, GameManager& game);

    UI_Main() : UI_Base(GAMESTATE::Main) {}

    void OnCreate() override;
    void StartUI() override {}
    void EndUI() override {}

    void ProgressLoading() override;
    void ProgressState() override;
    void ProgresstxtDisplay();
    void ProgressLoadingEnd() override;
    /// On to the map, or on the first run straight into the first stage.
    void PlayClick();
    static bool CheckGDPR();
    /// For developers' buttons: "Button 1" to "Button 3" switch to the map, the stage and the garage.
    static void ButtonClick(const SceneObject& obj);

    SpriteRenderer* Title_BG = nullptr;
    std::vector<SceneObject*> Particle_Light;
    Anchor* Top_Anchor = nullptr;
    Anchor* Bottom_Anchor = nullptr;
    SpriteRenderer* Progress_bar = nullptr;
    SpriteRenderer* Progress_barbg = nullptr;
    Label* Porcess_txt = nullptr;
    int m_MaxProcess = 6;
    int m_Process = 0;

private:
    void ShowProgress(bool show);
};

}  // namespace crumbtrail
