/*
 * Runs the pause screen, from which the stage is resumed, restarted or quit. Restart and quit use
 * the exits shared with other pop-ups and then report the end of the game. After each sound toggle
 * both switches are drawn again from the current settings.
 */
#include "screens/popups/stage/PausePop.h"

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/scene/Random.h"
#include "screens/GameAdvertising.h"
#include "screens/kit/Look.h"
#include "screens/kit/SoundSwitches.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/stage/StageExit.h"

namespace crumbtrail {
namespace {

/// A restart with no more moves left than this counts as a fail.
constexpr int kNearlyLostMoves = 5;

}  // namespace

void PausePop::Init() {
    title->SetText(LocalText(54));
    resume->SetText(LocalText(55));
    gameinfo->SetText(LocalText(204));
    quit->SetText(LocalText(37));
    ResumeChance();
    ShowSwitches();
}

void PausePop::ResumeChance() {
    // The exchange reads the flag and clears it in one step, so a return counts once, whichever
    // pop-up asks first.
    if (std::exchange(GameManager::Instance->OnResumechk, false)) Popup_Manager::INSTANCE().ResumeAdsChk();
}

void PausePop::ShowSwitches() {
    ShowSoundSwitches(*effect_off, *bgsound_off);
}

void PausePop::OnEnable() {
    HideBanner();
}

// Also after a quit: the map puts the banner away again as it comes up.
void PausePop::OnDisable() {
    ShowBanner();
}

void PausePop::resumeClick() {
    GameManager::Instance->resumechk = true;
    ParentPop().ComeBackGame();
}

void PausePop::moveToGameinfo() {
    CloseToReplay(Object());
    const MatchManager& match = *MatchManager::Instance;
    // With 5 moves left the restart counts as a fail; with 6 it does not.
    if (match.m_CSD.limit_Move <= kNearlyLostMoves) match.StageFailCount(true);
    match.Analytics_GameEnd(false);
}

void PausePop::QuitClick() {
    GiveUpToMap(Object());
    MatchManager::Instance->Analytics_GameEnd(false);
}

void PausePop::EffectSoundSetting() {
    ToggleEffects();
    ShowSwitches();
}

void PausePop::BGSoundSetting() {
    // The tune is drawn on each press, whichever way the press turns the switch.
    ToggleMusic(Random::Int(0, 2) == 0 ? "play_bgm1" : "play_bgm2");
    ShowSwitches();
}

}  // namespace crumbtrail
