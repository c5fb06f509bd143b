#pragma once

#include "engine/Counted.h"
#include "pieces/Item.h"

namespace crumbtrail {

/// An obstacle that falls with the pieces and stops line shots. Bursts next to it break it.
class SpiralItem : public Counted<SpiralItem, Item> {
public:
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { Report(MissionType::OrderN, MissionKind::Spiral); }
};

}  // namespace crumbtrail
