#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace crumbtrail {

class TextList;

/// Fills the text list of its object with the text that the list's label was built with, and goes back to the
/// top each time it is enabled.
class AddUITextList : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

    std::string m_Text;

private:
    TextList* m_UITextList = nullptr;
};

}  // namespace crumbtrail
