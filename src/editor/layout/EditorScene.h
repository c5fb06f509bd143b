#pragma once

namespace crumbtrail {

class SceneObject;

/// Builds the scene "EditorMode" for one stage of one set.
void BuildEditorScene(SceneObject& root, int stage, int set);

}  // namespace crumbtrail
