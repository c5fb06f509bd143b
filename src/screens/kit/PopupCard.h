#pragma once

#include "screens/kit/Look.h"

// The parts that pop-ups have in common.

namespace crumbtrail {

inline constexpr float kCardWidth = 620;
inline constexpr Vec2 kWideButton{300, 96};

/// A cream card under a striped awning, centred on its pop-up.
struct PopupCard {
    Label& title;
    float top;     ///< Where the content may begin, below the title.
    float bottom;  ///< The lower edge, on which the main buttons sit.
};

/// With `onClose` the card gets a close button named "Close". The title is empty unless `titleText` is a
/// number.
PopupCard AddCard(SceneObject& popup, float height, Action onClose = {}, int titleText = -1,
                  float width = kCardWidth);

/// Slowly turning rays to put behind a prize.
void AddRays(SceneObject& parent, Vec2 at, float side);
/// A dark pill with a coin, and its label.
Label& AddGoldPill(SceneObject& parent, Vec2 at, float width = 220);

}  // namespace crumbtrail
