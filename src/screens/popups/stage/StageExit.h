#pragma once

#include <string>

// What the pop-ups that can end a play have in common.
namespace crumbtrail {

class SceneObject;

/// "Stage 42".
std::string PlayedStageTitle();

/// Closes the pop-up; when it has gone, the stage ends and the map takes over.
void CloseToMap(SceneObject& popup);
/// The same for a play that was not won.
void GiveUpToMap(SceneObject& popup);
/// Closes the pop-up; when it has gone, the stage starts again.
void CloseToReplay(SceneObject& popup);

}  // namespace crumbtrail
