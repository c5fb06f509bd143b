#pragma once

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

// The places where pieces come into sight and leave it: holes, the grid's edge, belt ends and warps.

/// Just in front of the pieces on the board.
inline constexpr float kGroundMaskDepth = -0.005f;

/// Hides the pieces that are about to enter the grid, on all four sides.
void AddEdgeMasks(SceneObject& field);
/// A child that hides the pieces behind it, over an area of one cell.
SceneObject& AddCellMask(SceneObject& parent);
/// Sparks that drift from one edge of a cell towards `inwards`, which is one of the four unit directions.
void AddPortalSparks(SceneObject& edge, Vec2 inwards, Color color);

}  // namespace crumbtrail
