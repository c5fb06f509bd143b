#include "screens/popups/stage/PausePop.h"

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/scene/Random.h"
#include "screens/kit/Look.h"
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
    if (std::exchange(GameManager::Instance->OnResumechk, false)) Popup_Manager::INSTANCE().ResumeAdsChk();
    ShowSwitches();
}

void PausePop::ShowSwitches() {
    effect_off->m_Sprite = SecurityPlayerPrefs::GetBool("isEffect", true) ? "icon_sound" : "icon_sound_off";
    bgsound_off->m_Sprite = SecurityPlayerPrefs::GetBool("isBGM", true) ? "icon_bgm" : "icon_bgm_off";
}

void PausePop::OnEnable() {
    m_Quitting = false;
    HideStageBanner();
}

void PausePop::OnDisable() {
    // The banner must not follow the player onto the map.
    if (!m_Quitting) ShowStageBanner();
}

void PausePop::resumeClick() {
    GameManager::Instance->resumechk = true;
    ParentPop().ComeBackGame();
}

void PausePop::moveToGameinfo() {
    CloseToReplay(Object());
    const MatchManager& match = *MatchManager::Instance;
    if (match.m_CSD.limit_Move <= kNearlyLostMoves) match.StageFailCount(true);
    match.Analytics_GameEnd(false);
}

void PausePop::QuitClick() {
    m_Quitting = true;
    GiveUpToMap(Object());
    MatchManager::Instance->Analytics_GameEnd(false);
}

void PausePop::EffectSoundSetting() {
    GameData& data = GameManager::Instance->m_GameData;
    data.Set(&GameData::Effect_Snd, !data.Effect_Snd);
    SoundManager::Instance()->isEffect = data.Effect_Snd;
    PlayEffect("button_click");
    ShowSwitches();
}

void PausePop::BGSoundSetting() {
    SoundManager& sound = *SoundManager::Instance();
    if (sound.isFading) return;
    GameData& data = GameManager::Instance->m_GameData;
    data.Set(&GameData::Bg_Snd, !data.Bg_Snd);
    sound.isBGM = data.Bg_Snd;
    PlayEffect("button_click");
    if (data.Bg_Snd) {
        sound.PlayBGM(Random::Int(0, 2) == 0 ? "play_bgm1" : "play_bgm2");
    } else {
        sound.StopBGM(false);
    }
    ShowSwitches();
}

}  // namespace crumbtrail
