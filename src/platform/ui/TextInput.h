#pragma once

#include <string>

#include "platform/input/Collider.h"

namespace crumbtrail {

class Label;

/// A one-line text field. A press on it takes the keyboard; enter or a press elsewhere gives it back.
class TextInput : public Collider {
public:
    /// `label` shows the text in its own colour, or the hint, paler, while the field is empty and idle.
    TextInput(Vec2 size, Label& label, std::size_t maxCharacters = 32);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    void SetHint(std::string hint);
    bool HasFocus() const { return m_Focused; }

    void OnDisable() override;
    void OnFrame() override;

    /// Raised by the enter key.
    Event<> m_Submitted;

private:
    void Type(std::string_view typed);
    void Refresh();

    Label& m_Label;
    std::size_t m_MaxCharacters;
    std::string m_Text, m_Hint;
    bool m_Focused = false;
};

}  // namespace crumbtrail
