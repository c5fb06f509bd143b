#pragma once

#include <string_view>

// The two sound switches, which the options and the pause pop-up share.
namespace crumbtrail {

class SpriteRenderer;

void ToggleEffects();
/// Switched on, it plays `clip`. Does nothing while the music is fading.
void ToggleMusic(std::string_view clip);
/// Gives each switch the icon of its state.
void ShowSoundSwitches(SpriteRenderer& effects, SpriteRenderer& music);

}  // namespace crumbtrail
