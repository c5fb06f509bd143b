#pragma once

#include "engine/Counted.h"
#include "pieces/collectables/FlipbookItem.h"

namespace crumbtrail {

/// Matches like a plain piece, but takes another colour after every move.
class ChameleonItem : public Counted<ChameleonItem, FlipbookItem> {
public:
    void Brust(Action Complete, ItemType type) override;
    /// Fades its present colour away, leaving out the first `skipframe` frames.
    void Animation_Change(int skipframe);
    /// The seconds that this takes.
    static float GetAnimTime(int skipframe);
};

}  // namespace crumbtrail
