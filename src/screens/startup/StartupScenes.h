#pragma once

namespace crumbtrail {

class SceneObject;

// The scenes of a run, in the order in which each loads the next.
inline constexpr const char* kIntroScene = "intro";
inline constexpr const char* kLogoScene = "logo";
inline constexpr const char* kGameScene = "Threematch";

void BuildIntroScene(SceneObject& root);
void BuildLogoScene(SceneObject& root);

}  // namespace crumbtrail
