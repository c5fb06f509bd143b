/*
 * Takes the title screen from the first loading step to the map or the first stage.
 * ProgressLoading shows an empty bar, each ProgressState fills it by one step, and
 * ProgressLoadingEnd hides it, starts the music and calls PlayClick itself. OnCreate dereferences
 * the backdrop and both anchors, so AddTo must have set them before it runs.
 */
#include "screens/title/UI_Main.h"

#include <fmt/core.h>

#include "foundation/decor/AnimationManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/Timechk.h"
#include "foundation/sound/SoundManager.h"
#include "platform/runtime/Devices.h"
#include "platform/runtime/Display.h"
#include "platform/system/Log.h"
#include "platform/ui/Anchor.h"
#include "screens/kit/Look.h"
#include "screens/map/StageItemManager.h"

namespace crumbtrail {
namespace {

/// A screen whose height is less than this many widths gets the compact layout.
constexpr float kWideScreenRatio = 1.5f;

void Compact(Anchor& anchor, float lift) {
    anchor.Object().SetLocalScale(0.8f);
    anchor.SetRelativeOffset({0, lift});
}

}  // namespace

void UI_Main::OnCreate() {
    Instance = this;
    const Vec2 screen = CurrentDevices().display->Resolution();
    const float ratio = screen.y / screen.x;
    LogInfo("화면 비율 : {}", ratio);
    // A 1080 by 1920 screen gives 1.78 and keeps the normal layout; 1536 by 2048 gives 1.33 and is
    // compacted.
    if (ratio >= kWideScreenRatio) return;
    Title_BG->Object().SetLocalPosition({0, -45, 0});
    Compact(*Top_Anchor, 0.01f);
    Compact(*Bottom_Anchor, 0.1f);
}

void UI_Main::ShowProgress(bool show) {
    Progress_bar->Object().SetActive(show);
    Progress_barbg->Object().SetActive(show);
    Porcess_txt->Object().SetActive(show);
}

void UI_Main::ProgressLoading() {
    Progress_bar->SetFillAmount(0);
    ShowProgress(true);
}

void UI_Main::ProgressState() {
    ++m_Process;
    // Without the casts the integer division would give 0 until the last step. With 6 steps, the
    // first call shows "16%" because the fraction is cut off, and the third shows "50%".
    Progress_bar->SetFillAmount(static_cast<float>(m_Process) / static_cast<float>(m_MaxProcess));
    Porcess_txt->SetText(fmt::format("{0}%", static_cast<int>(Progress_bar->FillAmount() * 100)));
    if (m_Process >= m_MaxProcess) ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay() {
    Porcess_txt->Object().SetActive(true);
}

void UI_Main::ProgressLoadingEnd() {
    ShowProgress(false);
    SoundManager::Instance()->PlayBGM("intro_bgm");
    for (SceneObject* light : Particle_Light) light->SetActive(true);
    if (Timechk::instance) Timechk::instance->Object().Destroy();
    PlayClick();
}

void UI_Main::PlayClick() {
    GameManager& game = *GameManager::Instance;
    StageItemManager& map = *StageItemManager::Instance;
    // Init runs before the two copies below, so that they take the values it leaves behind.
    map.Init();
    AnimationManager::Instance->OnPlay();
    map.nowPart = map.CurrentPart;
    map.nowplaystage = map.TotalnowStage;
    game.m_startCarport = true;
    if (!game.m_GameData.GamePlayFirst) return game.SetGameState(GAMESTATE::WorldMap);

    game.SetGameState(GAMESTATE::ThreeMatch);
    // GameStart gets the number one above `TotalnowStage`: 0 starts stage 1.
    game.GameStart(map.TotalnowStage + 1);
    map.nextplaychk = true;
}

bool UI_Main::CheckGDPR() {
    LogInfo(" On Check GDPR");
    return false;
}

void UI_Main::ButtonClick(const SceneObject& obj) {
    GameManager& game = *GameManager::Instance;
    if (obj.Name() == "Button 1") game.SetGameState(GAMESTATE::WorldMap);
    if (obj.Name() == "Button 2") game.SetGameState(GAMESTATE::ThreeMatch);
    if (obj.Name() == "Button 3") game.SetGameState(GAMESTATE::CarPort);
}

}  // namespace crumbtrail
