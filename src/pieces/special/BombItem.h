#pragma once

#include "pieces/special/SpecialItem.h"

namespace crumbtrail {

/// Flashes, then clears its eight neighbours. It combines with every special piece but the rainbow.
class BombItem : public SpecialItem {
public:
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
};

}  // namespace crumbtrail
