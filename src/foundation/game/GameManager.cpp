/*
 * Sets up the runtime, switches between game states and starts stages. The first frame enters Main
 * and starts the loading routine; from then on SetGameState adjusts camera and map, ends the old
 * screen root and starts the one that matches. Screens, map and stage starter are optional and are
 * checked before use.
 */
#include "foundation/game/GameManager.h"

#include "foundation/pool/ObjectPool.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

constexpr int kFrameRate = 60;
constexpr std::size_t kTweenCapacity = 3000;
constexpr std::size_t kSequenceCapacity = 1000;
/// By `GAMESTATE`, for the log.
constexpr const char* kStateNames[] = {"Main", "WorldMap", "ThreeMatch", "CarPort"};

}  // namespace

void GameManager::OnCreate() {
    Instance = this;
    Scene::Current().Tweens().Reserve(kTweenCapacity + kSequenceCapacity);
    Runtime::Current().SetFrameRate(kFrameRate);
}

void GameManager::OnFirstFrame() {
    // Goes before the map is switched on, because entering Main switches it off.
    SetGameState(GAMESTATE::Main);
    // The map sets itself up behind the title, so that it is ready when loading ends.
    if (m_WorldMap) m_WorldMap->SetActive(true);
    StartRoutine(Co_Loading());
}

void GameManager::SetGameState(GAMESTATE gamestate) {
    const bool onMap = gamestate == GAMESTATE::WorldMap;
    if (m_CheatPanelHost) m_CheatPanelHost->showUICheat(false);
    if (WorldCamera) WorldCamera->SetEnabled(onMap || gamestate == GAMESTATE::Main);
    if (m_WorldMap) m_WorldMap->SetActive(onMap);
    if (m_CheatPanelHost && onMap) m_CheatPanelHost->showUICheat(true);

    if (m_CrruntUI) {
        // Camera and map are already set by now, so asking for the current state again still
        // restores them, without restarting its screen.
        if (m_CrruntUI->m_GameState == gamestate) return;
        m_CrruntUI->EndUI();
    }
    m_State = gamestate;
    LogInfo("Game state {}", kStateNames[static_cast<int>(gamestate)]);
    m_CrruntUI = nullptr;
    for (ScreenRoot* root : m_UIRootInfo) {
        if (!root) continue;
        if (root->m_GameState == gamestate) m_CrruntUI = root;
        root->Object().SetActive(root->m_GameState == gamestate);
    }
    // Runs after the loop, when the new root's object has been activated and the others switched
    // off.
    if (m_CrruntUI) m_CrruntUI->StartUI();
}

void GameManager::GameStart(int stage) {
    StartRoutine(Co_GameStart(stage));
}

Routine GameManager::Co_GameStart(int stage) {
    ObjectPool::Instance->Restore_All();
    co_await NextFrame{};
    if (m_StageStarter) m_StageStarter->StartGame(stage);
}

}  // namespace crumbtrail
