#pragma once

#include "engine/Counted.h"
#include "pieces/Item.h"

namespace crumbtrail {

/// Matches by its colour. Once it has burst, its cell turns it into something else.
class MysteryItem : public Counted<MysteryItem, Item> {
public:
    void Brust(Action Complete, ItemType type) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
};

}  // namespace crumbtrail
