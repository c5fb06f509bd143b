#pragma once

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Animator;

/// The chef's cheer between a cleared stage and its result. It closes by itself.
class StageClearPop : public BackClickPop {
public:
    static constexpr const char* kClip = "anim_clear_clip";

    static void Build(SceneObject& popup);

    void Init() override;
    void BackButtonClick() override {}

    Animator* stageclearcharacter = nullptr;

private:
    Routine Co_Play();
};

/// Answers the events of the cheer's clip.
class StageClearCharacter : public Component {
public:
    static void ClearSound(int num);
    /// Goes on to the result, or after a special stage to its series.
    void StageClear_Pop();
};

}  // namespace crumbtrail
