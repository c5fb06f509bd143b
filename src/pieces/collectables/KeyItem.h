#pragma once

#include "engine/Counted.h"
#include "pieces/Item.h"

namespace crumbtrail {

/// Matches by its colour, and opens a layer of every bottle cage when it bursts.
class KeyItem : public Counted<KeyItem, Item> {
public:
    void Brust(Action Complete, ItemType type) override;
    /// Sends a copy of this key to each cage that still waits for one.
    void BottleBrust();
};

}  // namespace crumbtrail
