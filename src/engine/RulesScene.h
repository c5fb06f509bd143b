#pragma once

namespace crumbtrail {

class GameManager;
class MatchManager;
class SceneObject;

/// Adds the rules to a scene that has its foundation: the play field, seen by the match camera, and every
/// manager of a stage. The game, the tests and autoplay all play on this.
MatchManager& AddRules(SceneObject& root, GameManager& game);

}  // namespace crumbtrail
