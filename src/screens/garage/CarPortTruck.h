#pragma once

#include <optional>

#include "foundation/tables/TableRows.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class Animator;
class Label;
class SpriteRenderer;

/// A food truck on show, in the garage or on the result pop-up.
class CarPortTruck : public Component {
public:
    /// A truck of the first grade, 400 by 330 at a `scale` of 1.
    static CarPortTruck& AddTo(SceneObject& parent, Vec2 at, float scale = 1);

    /// Shows the truck of that row, or without one an empty slot.
    void SetInfo(std::optional<FoodTruckinfo> iteminfo);
    void IdleTruck();
    void MoveTruck();
    void StopTruck();

    std::optional<FoodTruckinfo> m_Item;
    SpriteRenderer* m_sprIcon = nullptr;
    bool m_isMyTruck = false;
    bool m_isFoodTruckMove = false;  ///< It is being dragged.
    Animator* ani = nullptr;
    int index = 0;  ///< Its slot.
    Label* gradetxt = nullptr;
};

}  // namespace crumbtrail
