#pragma once

#include <initializer_list>

#include "pieces/Item.h"

namespace crumbtrail {

/// What the pieces with an ability share.
class SpecialItem : public Item {
protected:
    /// Whether `partner` is a special piece no higher than `highest`: butterfly, lines, cross, bomb, rainbow.
    static bool IsSpecialUpTo(ItemType partner, ItemType highest) {
        return partner >= ItemType::Butterfly && partner <= highest;
    }
    /// Whether `partner` has a colour to offer a rainbow or ghost, but no ability to combine.
    static bool IsPlainPartner(ItemType partner);
    static bool IsLine(ItemType type) { return type == ItemType::Line_X || type == ItemType::Line_Y; }

    /// Completes after `seconds`; 0 is the next frame.
    void CompleteLater(float seconds, Action complete);
    /// Reports the piece as `own`, and then the pair that it has accepted. `pairs` names the goals for a
    /// line, cross, bomb and rainbow as its partner, as far as it takes them.
    void ReportWithPair(MissionKind own, std::initializer_list<MissionKind> pairs);
};

}  // namespace crumbtrail
