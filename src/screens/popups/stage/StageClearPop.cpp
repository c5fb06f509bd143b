/*
 * Plays the cheer after a cleared stage and answers the events of its clip with sounds and, at the
 * end, the next pop-up. An ordinary stage leads to the result, a special one to the next mission
 * or the reward of its series.
 */
#include "screens/popups/stage/StageClearPop.h"

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/tween/Animator.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

constexpr int kStagesInSeries = 5;
constexpr const char* kClearSounds[] = {"clear", "ClearJewel", "popup"};

}  // namespace

void StageClearPop::Init() {
    stageclearcharacter->Object().SetActive(true);
    StartRoutine(Co_Play());
}

Routine StageClearPop::Co_Play() {
    co_await NextFrame{};
    stageclearcharacter->Play(kClip);
}

void StageClearCharacter::ClearSound(int num) {
    // The number comes from the clip's event; one outside the list stays silent.
    if (num >= 0 && num < std::ssize(kClearSounds)) PlayEffect(kClearSounds[num]);
}

void StageClearCharacter::StageClear_Pop() {
    Popup_Manager& popups = Popup_Manager::INSTANCE();
    Object().SetActive(false);
    popups.Close(*popups.popup_list[Popup::StageClear]);

    GameManager& game = *GameManager::Instance;
    if (!game.m_specialmissionchk) return popups.Popup_Push(Popup::Result);
    game.m_GameData.Add(&GameData::NowMissionLevel, 1);
    // Read after the level has gone up: 3 becomes 4 and leads to the next mission, 4 becomes 5 and
    // leads to the reward.
    const bool seriesGoesOn = game.m_GameData.NowMissionLevel < kStagesInSeries;
    popups.Popup_Push(seriesGoesOn ? Popup::SpecialMission : Popup::MissionReward);
    game.m_specialmissionchk = game.m_specialmissionstart = false;
}

}  // namespace crumbtrail
