#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Lays its object's active children out in rows, from the top left.
class UiGrid : public Component {
public:
    enum class Origin {
        FirstCell,  ///< The first child lies on the grid's object.
        Centre,     ///< The whole is centred on it, and so is a last row that is not full.
    };

    explicit UiGrid(Vec2 cell, int columns = 1, Origin origin = Origin::FirstCell)
        : m_Cell(cell), m_Columns(columns), m_Origin(origin) {}

    /// Call it when children have been shown, hidden or added.
    void Arrange();
    /// Counts the inactive children too.
    SceneObject& Child(std::size_t index) const;

    void OnEnable() override { Arrange(); }

private:
    Vec2 m_Cell;
    int m_Columns;
    Origin m_Origin;
};

}  // namespace crumbtrail
