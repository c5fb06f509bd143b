#include "platform/ui/TextList.h"

#include <fmt/format.h>

#include "platform/scene/SceneObject.h"
#include "platform/scene/UiPanel.h"
#include "platform/ui/ScrollView.h"

namespace crumbtrail {

TextList& TextList::AddTo(SceneObject& object, Vec2 size, TextStyle style, int panelDepth) {
    object.Add<UiPanel>(panelDepth, Rect::Around(Vec2{0}, size));
    style.verticalAlign = VerticalAlign::Top;
    style.smallestScale = 1;
    SceneObject& text = object.AddChild("Text", {0, size.y / 2});
    Label& label = text.Add<Label>("", style, Vec2{size.x, 0});
    return object.Add<TextList>(label, object.Add<ScrollView>(size, &text));
}

void TextList::Add(std::string paragraph) {
    m_Paragraphs.push_back(std::move(paragraph));
    while (m_Paragraphs.size() > m_ParagraphLimit) m_Paragraphs.pop_front();
    m_Label.SetText(fmt::to_string(fmt::join(m_Paragraphs, "\n")));
    m_Scroll.SetContentHeight(m_Label.TextSize().y);
}

}  // namespace crumbtrail
