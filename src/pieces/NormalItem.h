#pragma once

#include "pieces/Item.h"

namespace crumbtrail {

/// The plain piece of one colour.
class NormalItem : public Item {
public:
    int GetDestoryScore(bool combo) const override;
    void Brust(Action Complete, ItemType type) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
};

}  // namespace crumbtrail
