#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

/// A closed gold box below a stage's button. Its object needs an animator.
class GoldBox : public Component {
public:
    static constexpr const char* kOpening = "BOX_OPEN";

    /// Plays the opening clip under the touch lock.
    void openAniSetting();
    /// The end of that clip: the open box takes over.
    void ChangeGoldBox();

    SceneObject* m_OpenBox = nullptr;
};

/// The open box, which leads on to the reward's pop-up when it is first shown.
class OpenGoldBox : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine Co_Reward();
};

}  // namespace crumbtrail
