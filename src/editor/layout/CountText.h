#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class Label;

/// Shows lines that alternate between a name and its count, the count in a yellow colour tag, as a table of
/// two columns that hangs from its object's top left corner and grows tighter to stay within its size.
class CountText : public Component {
public:
    explicit CountText(Vec2 size) : m_Size(size) {}

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

private:
    Label& LabelAt(std::size_t index);

    Vec2 m_Size;
    std::string m_Text;
    std::vector<Label*> m_Labels;
};

}  // namespace crumbtrail
