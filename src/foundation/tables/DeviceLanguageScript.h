#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

/// The buttons of the language pop-up.
class LanguageChoices {
public:
    virtual ~LanguageChoices() = default;

    virtual void ko_Click() = 0;
    virtual void en_Click() = 0;
    virtual void ja_Click() = 0;
    virtual void ch_tw_Click() = 0;
    virtual void ch_cn_Click() = 0;
    virtual void de_Click() = 0;
    virtual void fr_Click() = 0;
    virtual void ru_Click() = 0;
};

/// On the first run, chooses the system's language if the game has it. Later runs keep the player's choice.
/// It acts on its first frame, which must come before loading ends the first run.
class DeviceLanguageScript : public Component {
public:
    void OnFirstFrame() override;

    /// The pop-up whose button is pressed. Without one the language is set directly.
    LanguageChoices* lp = nullptr;
};

}  // namespace crumbtrail
