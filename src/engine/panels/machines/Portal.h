#pragma once

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

// What the open ends of belts and the mouths of warps have in common.

/// A child that hides the pieces behind it, over an area of one cell.
SceneObject& AddCellMask(SceneObject& parent);
/// Sparks that drift from one edge of a cell towards `inwards`, which is one of the four unit directions.
void AddPortalSparks(SceneObject& edge, Vec2 inwards, Color color);

}  // namespace crumbtrail
