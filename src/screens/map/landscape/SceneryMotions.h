#pragma once

#include <string_view>

namespace crumbtrail {

class AnimationManager;
class SceneObject;

/// Makes the effects that the scenery shares below `parent`, and registers them.
void AddSceneryEffects(SceneObject& parent, AnimationManager& animations);

/// Gives a piece of scenery the motion of that name. Throws a `DataError` for an unknown one.
void AddSceneryMotion(SceneObject& body, std::string_view motion, AnimationManager& animations);

}  // namespace crumbtrail
