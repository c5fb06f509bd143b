/*
 * Carries a gold box from closed to its reward. openAniSetting locks touch and starts the clip,
 * and ChangeGoldBox swaps in the open box and unlocks. On its first frame the open box starts
 * Co_Reward, which shows it for a while and then pushes the pop-up.
 */
#include "screens/map/GoldBox.h"

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"
#include "platform/tween/Animator.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

constexpr float kOpenTime = 1;

}  // namespace

void GoldBox::openAniSetting() {
    GameManager::Instance->m_isTouch = false;
    Object().Get<Animator>()->SetBool(kOpening, true);
}

void GoldBox::ChangeGoldBox() {
    Object().Get<Animator>()->SetBool(kOpening, false);
    Object().SetActive(false);
    m_OpenBox->SetActive(true);
    LogInfo("ChangeGoldBox::::::::::::::::::");
    GameManager::Instance->m_isTouch = true;
}

void OpenGoldBox::OnFirstFrame() {
    StartRoutine(Co_Reward());
}

Routine OpenGoldBox::Co_Reward() {
    PlayEffect("buy");
    // ChangeGoldBox has released the lock, so it is taken again for the wait.
    GameManager::Instance->m_isTouch = false;
    co_await Seconds{kOpenTime};
    Object().SetActive(false);
    Popup_Manager::INSTANCE().Popup_Push(Popup::GoldBox);
    GameManager::Instance->m_isTouch = true;
}

}  // namespace crumbtrail
