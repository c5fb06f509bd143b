#pragma once

#include "pieces/special/SpecialItem.h"

namespace crumbtrail {

/// A piece of bonus time that hits its four orthogonal neighbours.
class BonusBombItem : public SpecialItem {
public:
    void Brust(Action Complete, ItemType type) override;
};

/// A piece of bonus time that hits its four diagonal neighbours.
class BonusCrossItem : public SpecialItem {
public:
    void Brust(Action Complete, ItemType type) override;
};

}  // namespace crumbtrail
