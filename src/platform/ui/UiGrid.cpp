#include "platform/ui/UiGrid.h"

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

void UiGrid::Arrange() {
    const auto count = static_cast<int>(std::ranges::count_if(Object().Children(), &SceneObject::IsActive));
    const int rows = (count + m_Columns - 1) / m_Columns;
    int index = 0;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive()) continue;
        const int row = index / m_Columns;
        Vec2 place{index % m_Columns, -row};
        if (m_Origin == Origin::Centre) {
            const int inRow = std::min(m_Columns, count - row * m_Columns);
            place += Vec2{1 - inRow, rows - 1} / 2.f;
        }
        child->SetLocalXY(place * m_Cell);
        ++index;
    }
}

SceneObject& UiGrid::Child(std::size_t index) const {
    return *Object().Children().at(index);
}

}  // namespace crumbtrail
