#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

class Label;

/// Fills a label with a numbered text, in the current language, each time it is enabled.
class TextLocalization : public Component {
public:
    /// Without a label it takes the one on its own object.
    explicit TextLocalization(int textIndex, Label* text = nullptr) : Text(text), TextIndex(textIndex) {}

    /// For a change of language while the label is showing.
    void Localize();

    void OnEnable() override { Localize(); }

    Label* Text;
    int TextIndex;
};

}  // namespace crumbtrail
