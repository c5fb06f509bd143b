#pragma once

#include <vector>

namespace crumbtrail {

struct AudioClip;

/// Every clip that the game plays by name, for the game scene's `SoundManager`. A missing file gives a null
/// entry.
std::vector<const AudioClip*> GameClipList();

}  // namespace crumbtrail
