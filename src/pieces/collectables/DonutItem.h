#pragma once

#include "engine/Counted.h"
#include "pieces/Item.h"

namespace crumbtrail {

/// Falls with the pieces and is collected by a burst next to it.
class DonutItem : public Counted<DonutItem, Item> {
public:
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::Donut); }
};

}  // namespace crumbtrail
