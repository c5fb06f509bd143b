/*
 * Cuts a text of alternating name and count lines into one label per line, laid out in two columns
 * of pairs, and reuses those labels from call to call, adding more only when a text has more
 * lines.
 */
#include "editor/layout/CountText.h"

#include <sstream>

#include "platform/draw/Label.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

constexpr std::string_view kYellowTag = "<color=yellow>";
constexpr std::string_view kEndTag = "</color>";
constexpr float kRowHeight = 23;
constexpr float kCountWidth = 30;
constexpr float kColumnGap = 12;

}  // namespace

void CountText::SetText(std::string text) {
    m_Text = std::move(text);
    // Each line, the last too, must end in a newline: six lines make three entries.
    const int entries = static_cast<int>(std::ranges::count(m_Text, '\n')) / 2;
    // A height of 198 holds 8 rows of 23; 20 entries need 10, so each shrinks to 19.8.
    const int rows = std::max(static_cast<int>(m_Size.y / kRowHeight), (entries + 1) / 2);
    const Vec2 cell{m_Size.x / 2, m_Size.y / rows};

    for (Label* label : m_Labels) label->SetText("");
    std::istringstream lines(m_Text);
    int index = 0;
    for (std::string line; std::getline(lines, line); ++index) {
        const bool isCount = line.starts_with(kYellowTag);
        // Takes for granted that a count line ends in the closing tag.
        if (isCount) line = line.substr(kYellowTag.size(), line.size() - kYellowTag.size() - kEndTag.size());
        const float nameWidth = cell.x - kCountWidth - kColumnGap;
        const int entry = index / 2;
        // With 8 rows, entry 9 lands in column 1, row 1.
        const int column = entry / rows;

        Label& label = LabelAt(index);
        label.SetText(line);
        label.SetStyle({.size = 16,
                        .color = isCount ? Color{1, 0.92f, 0.016f} : kWhite,
                        .align = isCount ? TextAlign::Right : TextAlign::Left,
                        .wrap = false});
        label.m_Box = {isCount ? kCountWidth : nameWidth, cell.y};
        label.Object().SetLocalXY({column * cell.x + (isCount ? nameWidth : 0) + label.m_Box.x / 2,
                                   -(entry % rows + 0.5f) * cell.y});
    }
}

Label& CountText::LabelAt(std::size_t index) {
    while (m_Labels.size() <= index) m_Labels.push_back(&Object().AddChild("Line").Add<Label>());
    return *m_Labels[index];
}

}  // namespace crumbtrail
