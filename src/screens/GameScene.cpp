/*
 * Assembles the whole scene under one root object and returns its game manager. The foundation
 * comes first because it yields the manager that the later steps take, and the rules follow
 * because the stage screen needs their match manager. Services, screens and finally the pop-ups
 * hang on the same root, the title and the pop-ups on canvases of the manager's UI camera.
 */
#include "screens/GameScene.h"

#include "engine/RulesScene.h"
#include "foundation/game/FoundationScene.h"
#include "foundation/game/GameManager.h"
#include "foundation/tables/DeviceLanguageScript.h"
#include "foundation/time/TimeManager.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/Camera.h"
#include "screens/GameServerScreens.h"
#include "screens/garage/UI_CarPort.h"
#include "screens/map/WorldMapScene.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/base/SaveTroubleNotice.h"
#include "screens/popups/menus/LanguagePop.h"
#include "screens/popups/shop/Purchases.h"
#include "screens/stage/StageScreen.h"
#include "screens/startup/FitController.h"
#include "screens/startup/Loading.h"
#include "screens/title/UI_Main.h"
#include "services/facades/Facades.h"
#include "services/server/NetWorkManager.h"

namespace crumbtrail {
namespace {

void AddServices(SceneObject& root, GameManager& game) {
    SceneObject& services = root.AddChild("Services");
    services.Add<NetWorkManager>();
    services.Add<GameServerScreens>();
    AddPurchaser(services);
    services.Add<GPGS_Manager>();
    services.Add<GCIC_Manager>();
    services.Add<FaceBook_Manager>();
    // Only stored here: `getInstance` runs when the game manager calls the function, not while the
    // scene is being built.
    game.m_CreateAnalytics = [] { FirebaseManager::getInstance(); };
    // The time manager is looked up in the tree under the root, so it has to be there before this
    // runs. The function asks for the current service at each call and keeps none.
    root.GetInChildren<TimeManager>()->m_IsRewardedAdReady = [] {
        return CurrentDevices().advertising->IsRewardedAdReady();
    };
}

}  // namespace

GameManager& BuildGameScene(SceneObject& root) {
    GameManager& game = AddFoundation(root);
    MatchManager& match = AddRules(root, game);
    AddServices(root, game);
    AddStageScreen(root, game, match);
    AddWorldMap(root, game);
    UI_CarPort::AddTo(root, game);
    UI_Main::AddTo(game.UICamera->AddCanvas(root, "Title"), game);

    SceneObject& popups = game.UICamera->AddCanvas(root, "Popups");
    popups.Add<FitController>(std::vector<Vec2>{{3, 4}, {2, 3}, {10, 16}});
    const Popup_Manager& manager = Popup_Manager::AddTo(popups);
    // Holds a pointer to the language pop-up, so the pop-ups must have been built by now.
    popups.Add<DeviceLanguageScript>().lp = &manager.Get<LanguagePop>(Popup::Language);
    Loading::AddTo(popups);
    popups.Add<SaveTroubleNotice>();
    return game;
}

}  // namespace crumbtrail
