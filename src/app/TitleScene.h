#pragma once

namespace crumbtrail {

class SceneObject;

/// The truck rolling along under the game's name, to the title music.
void BuildTitleScene(SceneObject& root);

}  // namespace crumbtrail
