#pragma once

#include "platform/core/Math.h"

namespace crumbtrail {

class AnimationManager;
class Road;
class SceneObject;
struct MapPlan;

/// The map's layers, as z: far to near. All lie in front of the map's root, which takes the drags.
namespace MapLayer {
inline constexpr float kGround = -1, kUnderlay = -2, kBorder = -3, kRoad = -4, kFlat = -5, kStanding = -6;
inline constexpr float kClouds = -7, kButtons = -8, kTruck = -9;
}  // namespace MapLayer

/// Builds the ground, road and scenery of `part`, which is already in its place on the map, and lists the
/// scenery's actors with `animations`. The same plan always gives the same landscape.
void AddLandscape(SceneObject& part, const MapPlan& plan, const Road& road, AnimationManager& animations);

}  // namespace crumbtrail
