#pragma once

#include <bitset>
#include <string>

#include "foundation/stage/Grid.h"

namespace crumbtrail::autoplay {

/// Checks what must hold whenever the turn is the player's, on the stage that is being played.
class RestCheck {
public:
    /// Call after every frame. The rules do not look for matches in what the set-up or a shuffle lays out, so
    /// this notes the ones that may stand.
    void Watch();
    /// The first thing that is wrong with the board at rest, or an empty text.
    std::string FindFault() const;

private:
    std::bitset<kCellCount> m_MayStand;
    bool m_WasLayingOut = true;
};

}  // namespace crumbtrail::autoplay
