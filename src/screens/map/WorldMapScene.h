#pragma once

namespace crumbtrail {

class GameManager;
class SceneObject;
class WorldMapUI;

/// Adds the world map and its screen root, and plugs them into `game`.
void AddWorldMap(SceneObject& root, GameManager& game);

/// Lays the map's menu out on `screen`.
WorldMapUI& AddWorldMapMenu(SceneObject& screen);

}  // namespace crumbtrail
