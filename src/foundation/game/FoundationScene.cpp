/*
 * Builds the foundation's objects as children of the given root and returns the game manager. The
 * manager's loading routine reaches the table and time managers through their instances, so both
 * are added here alongside it. The caller fills in the screens before the manager's first frame,
 * when SetGameState first goes through them.
 */
#include "foundation/game/FoundationScene.h"

#include "foundation/game/Cheat.h"
#include "foundation/game/GameManager.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/sound/ClipList.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/scene/Camera.h"

namespace crumbtrail {
namespace {

/// A cell of 0.72 world units takes 70.3 interface units.
constexpr float kBoardZoom = 70.3f / 0.72f;

}  // namespace

GameManager& AddFoundation(SceneObject& root) {
    root.AddChild("ObjectPool").Add<ObjectPool>();
    root.AddChild(TableDataManager::kObjectName).Add<TableDataManager>();
    root.AddChild(SoundManager::kObjectName).Add<SoundManager>(GameClipList());
    root.AddChild(TimeManager::kObjectName).Add<TimeManager>();
    root.AddChild("Cheat").Add<Cheat>();

    GameManager& game = root.AddChild("GameManager").Add<GameManager>();
    game.WorldCamera = &root.AddChild("WorldCamera").Add<Camera>(kWorldCameraOrder);
    // The zoom is about 97.6, which is how a cell of 0.72 comes out as 70.3.
    game.MatchCamera = &root.AddChild("MatchCamera").Add<Camera>(kMatchCameraOrder, kBoardZoom);
    game.UICamera = &root.AddChild("UICamera").Add<Camera>(kUICameraOrder);
    return game;
}

}  // namespace crumbtrail
