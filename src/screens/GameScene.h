#pragma once

namespace crumbtrail {

class GameManager;
class SceneObject;

/// Builds the scene "Threematch": the foundation, the rules, the services, and every screen and pop-up.
GameManager& BuildGameScene(SceneObject& root);

}  // namespace crumbtrail
