#include "platform/ui/TextInput.h"

#include <cmath>

#include "platform/draw/Label.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace crumbtrail {
namespace {

constexpr float kHintAlpha = 0.45f;
constexpr double kBlinkPeriod = 1;

/// In UTF-8, every byte of a character but the first looks like this.
bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

TextInput::TextInput(Vec2 size, Label& label, std::size_t maxCharacters)
    : Collider(size), m_Label(label), m_MaxCharacters(maxCharacters) {}

void TextInput::SetText(std::string text) {
    m_Text = std::move(text);
    Refresh();
}

void TextInput::SetHint(std::string hint) {
    m_Hint = std::move(hint);
    Refresh();
}

void TextInput::OnDisable() {
    m_Focused = false;
}

void TextInput::OnFrame() {
    Input& input = Input::Current();
    if (input.PointerWentDown()) m_Focused = input.ColliderAt(input.PointerPosition()) == this;
    if (m_Focused) Type(input.TypedText());
    Refresh();
}

void TextInput::Type(std::string_view typed) {
    bool accepted = false;
    for (const char byte : typed) {
        if (byte == '\n') {
            m_Focused = false;
            return m_Submitted.Raise();
        }
        if (byte == '\b') {
            while (!m_Text.empty() && IsContinuation(m_Text.back())) m_Text.pop_back();
            if (!m_Text.empty()) m_Text.pop_back();
            continue;
        }
        if (!IsContinuation(byte)) {
            accepted = m_Text.size() - std::ranges::count_if(m_Text, IsContinuation) < m_MaxCharacters;
        }
        if (accepted) m_Text += byte;
    }
}

void TextInput::Refresh() {
    const bool showHint = m_Text.empty() && !m_Focused;
    m_Label.m_Color.a = showHint ? kHintAlpha : 1;
    if (!m_Focused) return m_Label.SetText(showHint ? m_Hint : m_Text);
    // The caret blinks against a no-break space of about its width, so that centred text stays put.
    m_Label.SetText(m_Text + (std::fmod(Time::RealNow(), kBlinkPeriod) < kBlinkPeriod / 2 ? "|" : "\u00a0"));
}

}  // namespace crumbtrail
