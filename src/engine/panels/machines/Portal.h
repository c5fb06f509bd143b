#pragma once

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

// The places where pieces come into sight and leave it: holes, the grid's edge, belt ends and warps.

/// Just in front of the pieces on the board.
inline constexpr float kGroundMaskDepth = -0.005f;

/// Hides what lies beyond the grid, on all four sides, from `depth` back: at the default depth the pieces
/// that are about to enter it.
void AddEdgeMasks(SceneObject& field, float depth = kGroundMaskDepth);
/// A child that hides the pieces behind it, over an area of one cell.
SceneObject& AddCellMask(SceneObject& parent);
/// Sparks that drift from one edge of a cell towards `inwards`, which is one of the four unit directions.
void AddPortalSparks(SceneObject& edge, Vec2 inwards, Color color);

}  // namespace crumbtrail
