#pragma once

namespace crumbtrail {

class SceneObject;

inline constexpr int kGuidePages = 9;

/// Fills `scene` with a small board, 460 across, that acts out the lesson of a guide page over and over.
void AddGuideScene(SceneObject& scene, int page);

}  // namespace crumbtrail
