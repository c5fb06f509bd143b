#pragma once

#include "engine/Counted.h"
#include "pieces/Item.h"

namespace crumbtrail {

/// One of the six dishes that must be brought down to an exit.
class FoodItem : public Counted<FoodItem, Item> {
public:
    void Brust(Action Complete, ItemType /*type*/) override { Complete(); }
    void Take(Action Complete) override { StartRoutine(Co_Take(std::move(Complete))); }
    void MissionApply() override { Report(MissionType::Food, FoodKindOf(m_ItemType)); }

private:
    static Routine Co_Take(Action Complete);
};

}  // namespace crumbtrail
