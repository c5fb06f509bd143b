/*
 * Handles the free reward for watching an advertisement, from the button to the payment.
 * FreeCoinMovie checks that a click is allowed and shows the advertisement; its completion handler
 * starts the shared cool-down and pays gold, while a booster is left to the reward pop-up.
 * FreeCoinButton only shows the state, switching between ready and countdown as WorldMapUI's
 * events arrive. The cool-down itself lives in TimeManager, and the present rung in the game data.
 */
#include "screens/popups/rewards/FreeCoin.h"

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "platform/tween/Animator.h"
#include "screens/GameAdvertising.h"
#include "screens/kit/PopupCard.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/Purchases.h"

namespace crumbtrail {
namespace {

constexpr int kNoAdvertisementText = 199;

/// The stage's free coin waits for the turn to come to rest, or for the stage to be cleared.
bool TurnAtRest() {
    const MatchManager& match = *MatchManager::Instance;
    return GameManager::Instance->m_isTouch &&
           (match.m_StepType == StepType::Wait || match.m_MatchState == MatchState::GameClear);
}

}  // namespace

FreeReward CurrentFreeReward() {
    const std::vector<FreeReward>& ladder = TableDataManager::Instance()->m_FreeRewardlist;
    const int rung = GameManager::Instance->m_GameData.FreeRewardnowindex;
    // An index past the end stays on the last rung: with 7 rungs, index 9 gives rung 6. The empty
    // ladder is handled first because the upper bound would then be -1, below the lower one, which
    // std::clamp does not allow.
    return ladder.empty() ? FreeReward() : ladder[std::clamp<int>(rung, 0, ladder.size() - 1)];
}

bool CheckAdIsReady() {
    if (Ads().IsRewardedAdReady()) return true;
    Popup_Manager::INSTANCE().ShowNotice(LocalText(kNoAdvertisementText));
    return false;
}

FreeReward StartFreeCoinWait() {
    // Read before the cool-down starts, so the caller pays the rung that stood when the
    // advertisement ended, even if starting the timer moves the index.
    const FreeReward reward = CurrentFreeReward();
    TimeManager& timers = *TimeManager::Instance();
    timers.StartFreeCoinCooldown(reward.cooltime);
    WorldMapUI::instance->VideoRewardResultSetting();
    WorldMapUI::instance->ShowFreeCoinTime(timers.RefreshTimer(timers.m_freecointime, TimerType::FreeCoin));
    return reward;
}

void GrantFreeBooster(const FreeReward& reward) {
    // `kind` counts from 1 and boosters from 0, so kind 1 adds booster 0. A kind of 0 or above
    // kBoosterCount adds nothing.
    if (reward.type != kRewardBooster || reward.kind < 1 || reward.kind > kBoosterCount) return;
    GameManager::Instance->m_GameData.AddBoosters(reward.kind - 1, 1);
    RefreshPlayerDisplays();
}

FreeCoinButton& FreeCoinButton::AddTo(SceneObject& parent, Vec2 at, Action onClick, Action onList) {
    SceneObject& object = parent.AddChild("FreeCoinButton", at);
    auto& look = object.Add<FreeCoinButton>();
    look.freecoineffect = &object.AddChild("Shine");
    AddRays(*look.freecoineffect, {0, 0}, 150);

    SceneObject& button = object.AddChild("FreeCoin");
    button.Add<Button>(Vec2{92}, std::move(onClick));
    SceneObject& face = AddIcon(button, "free_coin", {0, 0}, 92).Object();
    SceneObject& pill = AddPlate(button, "pill_dark", {0, -44}, {104, 34}).Object();
    // The label hangs on the dark pill, which is why the methods below reach the pill as the
    // label's parent when they show or hide the countdown.
    look.freecointime = &AddLabel(pill, "", OutlinedText(21), {0, 1}, {92, 30});
    AddRoundButton(object, "FreeCoinList", ButtonColor::Teal, "icon_help", {66, 10}, 48, std::move(onList));

    look.m_Animator = &button.Add<Animator>();
    // Resting holds the face at scale 1, so leaving Ready in the middle of a pulse does not leave
    // it enlarged. Ready swells to 1.1 and back over 1.2 seconds, and loops.
    look.m_Animator->AddState("Resting", AnimationClip().Scale(face, {{0, 1}}))
        .AddState("Ready", AnimationClip(1.2f).Scale(face, {{0, 1}, {0.6f, 1.1f}, {1.2f, 1}}).Looping())
        .AddTransition("Resting", "Ready", WorldMapUI::kCoinReady)
        .AddTransition("Ready", "Resting", WorldMapUI::kCoinResting);
    return look;
}

void FreeCoinButton::OnFirstFrame() {
    WorldMapUI::instance->m_FreeCoinTimeShown.Join(
        [this](const std::string& text) { freecointimedisplay(text); });
    WorldMapUI::instance->m_FreeCoinReadied.Join([this] { freecoindisplay(); });
    Refresh();
}

void FreeCoinButton::Refresh() {
    TimeManager& timers = *TimeManager::Instance();
    // The order matters: ShowReady hides the countdown, and a running cool-down then overrides the
    // ready look even if an advertisement is loaded.
    ShowReady(Ads().IsRewardedAdReady());
    if (timers.freecoinchk)
        freecointimedisplay(timers.RefreshTimer(timers.m_freecointime, TimerType::FreeCoin));
}

void FreeCoinButton::freecointimedisplay(const std::string& text) {
    // An empty text leaves the present look alone.
    if (text.empty()) return;
    ShowReady(false);
    freecointime->SetText(text);
    // Must follow ShowReady, which hides the pill.
    freecointime->Object().Parent()->SetActive(true);
}

void FreeCoinButton::ShowReady(bool ready) {
    // Each transition waits for its own flag, so the two are set as opposites; with both true the
    // animator could swing back and forth.
    m_Animator->SetBool(WorldMapUI::kCoinReady, ready);
    m_Animator->SetBool(WorldMapUI::kCoinResting, !ready);
    freecoineffect->SetActive(ready);
    freecointime->Object().Parent()->SetActive(false);
}

void FreeCoinMovie::AddTo(SceneObject& parent, Vec2 at) {
    SceneObject& object = parent.AddChild("FreeCoinMovie", at);
    // The component is added before its button exists. OnEnable uses `freecoin`, so it relies on
    // running after this method has set it.
    auto& movie = object.Add<FreeCoinMovie>();
    movie.freecoin = &FreeCoinButton::AddTo(
        object, {0, 0}, [&movie] { movie.freecoinclick(); }, [&movie] { movie.freecoinlistclick(); });
}

void FreeCoinMovie::OnEnable() {
    m_FreeCoinAd.Listen();
    // A single static slot shared by the whole game: setting it replaces any earlier callback, and
    // OnDisable empties it. Refresh then brings the button up to date with the timer.
    TimeManager::FreeCoinDisplay = [] { WorldMapUI::instance->ShowFreeCoinReady(); };
    freecoin->Refresh();
}

void FreeCoinMovie::OnDisable() {
    m_FreeCoinAd.StopListening();
    TimeManager::FreeCoinDisplay = Action();
}

void FreeCoinMovie::freecoinclick() {
    // TurnAtRest comes first so that a click during a move ends silently; CheckAdIsReady may open
    // a notice.
    if (!TurnAtRest() || !CheckAdIsReady() || TimeManager::Instance()->freecoinchk) return;
    m_FreeCoinAd.Show();
}

void FreeCoinMovie::freecoinlistclick() {
    if (GameManager::Instance->m_isTouch) Popup_Manager::INSTANCE().Popup_Push(Popup::FreeReward);
}

void FreeCoinMovie::RewardedAdCompletedHandler() {
    GameManager& game = *GameManager::Instance;
    // The wait starts for any type of rung, even one that pays nothing and opens no pop-up below.
    const FreeReward reward = StartFreeCoinWait();
    if (reward.type == kRewardGold) {
        game.m_GameData.AddGold(reward.reward);
        RefreshPlayerDisplays();
    }
    // The pop-up shows either reward; it pays only a booster, as it opens.
    game.m_adsRewardchk = reward.type == kRewardGold || reward.type == kRewardBooster;
    if (game.m_adsRewardchk) Popup_Manager::INSTANCE().Popup_Push(Popup::DailyReward);
}

}  // namespace crumbtrail
