#pragma once

#include "platform/core/Math.h"

namespace crumbtrail {

class AnimationManager;
class Road;
class SceneObject;
struct MapPlan;

/// The map's layers, as z: far to near.
namespace MapLayer {
inline constexpr float kGround = 9, kUnderlay = 8, kBorder = 7, kRoad = 6, kFlat = 5, kStanding = 4;
inline constexpr float kClouds = 3, kButtons = 2, kTruck = 1;
}  // namespace MapLayer

/// Builds the ground, road and scenery of `part`, which is already in its place on the map, and lists the
/// scenery's actors with `animations`. The same plan always gives the same landscape.
void AddLandscape(SceneObject& part, const MapPlan& plan, const Road& road, AnimationManager& animations);

}  // namespace crumbtrail
