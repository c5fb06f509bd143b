#pragma once

#include <deque>
#include <string>

#include "platform/draw/Label.h"

namespace crumbtrail {

class ScrollView;

/// Paragraphs of text that scroll inside a clipped area.
class TextList : public Component {
public:
    /// Puts a list of that size, centred, on `object`. Its clip needs a panel of its own, whose depth must
    /// not be below that of the panel around it.
    static TextList& AddTo(SceneObject& object, Vec2 size, TextStyle style, int panelDepth);

    TextList(Label& label, ScrollView& scroll) : m_Label(label), m_Scroll(scroll) {}

    /// Appends a paragraph and drops the oldest beyond `m_ParagraphLimit`.
    void Add(std::string paragraph);

    Label& m_Label;
    ScrollView& m_Scroll;
    std::size_t m_ParagraphLimit = 1;

private:
    std::deque<std::string> m_Paragraphs;
};

}  // namespace crumbtrail
