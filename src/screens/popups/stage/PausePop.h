#pragma once

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;
class SpriteRenderer;

/// Resumes, restarts or quits the stage, and switches effects and music.
class PausePop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void resumeClick();
    void BackButtonClick() override { resumeClick(); }
    /// Restarts the stage.
    void moveToGameinfo();
    void QuitClick();
    void EffectSoundSetting();
    void BGSoundSetting();
    /// After a return from the background, counts the chance for an advertisement. The garage's pop-ups do
    /// this too as they open.
    static void ResumeChance();

    Label *title = nullptr, *resume = nullptr, *gameinfo = nullptr, *quit = nullptr;
    SpriteRenderer *effect_off = nullptr, *bgsound_off = nullptr;

private:
    void ShowSwitches();
};

}  // namespace crumbtrail
