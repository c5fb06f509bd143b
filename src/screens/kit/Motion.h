#pragma once

#include "platform/core/Math.h"

// Idle motion for decorations. It runs only while the object is active.
namespace crumbtrail {

class SceneObject;

/// Turns clockwise without end.
void Spin(SceneObject& object, float secondsPerTurn);
/// Moves to and fro between its place and `offset` from there; each way takes `seconds`.
void Sway(SceneObject& object, Vec2 offset, float seconds);
/// Swells to `scale` and back.
void Throb(SceneObject& object, float scale, float seconds);

}  // namespace crumbtrail
