#pragma once

#include "engine/Counted.h"
#include "pieces/collectables/FlipbookItem.h"

namespace crumbtrail {

/// Climbs one cell after every move, and must be matched before it gets away at the top.
class JellyBearItem : public Counted<JellyBearItem, FlipbookItem> {
public:
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { Report(MissionType::Bear, MissionKind::Bear); }
    /// Crouches, leaps and lands.
    void playAnim();
};

}  // namespace crumbtrail
