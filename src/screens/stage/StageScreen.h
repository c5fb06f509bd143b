#pragma once

namespace crumbtrail {

class GameManager;
class MatchManager;
class SceneObject;
class UI_ThreeMatch;

/// Adds the stage screen with its backdrop, reward box and tutorial, and plugs it into both managers.
UI_ThreeMatch& AddStageScreen(SceneObject& root, GameManager& game, MatchManager& match);

}  // namespace crumbtrail
