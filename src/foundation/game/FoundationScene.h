#pragma once

namespace crumbtrail {

class GameManager;
class SceneObject;

// The order of the three cameras, far to near. There is room for others between them.
inline constexpr int kWorldCameraOrder = 0;
inline constexpr int kMatchCameraOrder = 10;
inline constexpr int kUICameraOrder = 20;

/// Adds what every game scene stands on: the pool, the table, sound and time managers, the developer
/// switches, and the game manager with its three cameras. Screens and rules plug into the manager that is
/// returned. The game loads over the next seven frames (`GameManager::IsLoaded`).
GameManager& AddFoundation(SceneObject& root);

}  // namespace crumbtrail
