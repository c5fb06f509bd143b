/*
 * Offers to go on after a failed stage and takes the payment for it. Init fills the texts, and
 * ShowOffer opens at most one of three buttons, as PaymentNow decides. A press goes through
 * Click_Continue, which continues at once, shows an advertisement or takes gold. The three ways
 * meet in Continue, the advertisement's by way of the RewardedAdCompleted event. continueType and
 * failCnt must be set before Init runs, because both choose what is shown.
 */
#include "screens/popups/stage/GameContinuePop.h"

#include <algorithm>

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/Advertising.h"
#include "platform/draw/Label.h"
#include "platform/system/Log.h"
#include "screens/GameAdvertising.h"
#include "screens/map/UI_WorldMap.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/stage/StageExit.h"

namespace crumbtrail {
namespace {

constexpr int kPriceSteps = 3;
// Negative, so that it can't be mistaken for a price of 0.
constexpr int kNoPrice = -1;
constexpr int kReasonTexts[GameContinuePop::kContinueTypes] = {44, 44, 44, 46, 46, 47, 47};

}  // namespace

void GameContinuePop::Init() {
    onclick = true;
    nowGoldSetting();
    Specialicon->SetActive(UI_WorldMap::ArePackagesOnOffer());
    endgame->SetText(LocalText(45));
    // A type outside 0 to 6 would switch every entry off and leave the reason text as it was.
    for (int type = 0; type < kContinueTypes; ++type) {
        continuelist[type]->SetActive(type == continueType);
        if (type == continueType) infotxt->SetText(LocalText(kReasonTexts[type]));
    }
    ShowOffer();
}

void GameContinuePop::nowGoldSetting() {
    nowgold->SetText(std::to_string(GameManager::Instance->m_GameData.MyGold));
}

GameContinuePop::Payment GameContinuePop::PaymentNow() const {
    if (MatchManager::Instance->m_StageIndex <= kLastFreeStage) return Payment::Free;
    return failCnt == 1 && Ads().IsRewardedAdReady() ? Payment::Advertisement : Payment::Gold;
}

void GameContinuePop::ShowOffer() {
    const Payment payment = PaymentNow();
    continueFree->SetActive(payment == Payment::Free);
    continueAds->SetActive(payment == Payment::Advertisement);
    continueGold->SetActive(payment == Payment::Gold);
    for (Label* caption : {continueFree_Label, continueAds_Label, continueGold_Label})
        caption->SetText(LocalText(58));
    if (payment == Payment::Free) return;

    // The price rises with the failures and stays at the third step: failCnt 1 reads the first
    // row, 2 the second, and 3 or 5 the third. A count of 0 is treated as 1.
    const int row = BuyPrice::kFirstContinueRow + std::clamp(failCnt, 1, kPriceSteps) - 1;
    const BuyPrice* price = TableRow(TableDataManager::Instance()->m_buyprice, row, BuyPrice::kTable);
    // Without a price there is no continue for gold; giving up stays.
    continuePrice = price ? price->buyprice : kNoPrice;
    if (!price) continueGold->SetActive(false);
    continueGold_Price->SetText(price ? std::to_string(continuePrice) : "");
    LogInfo("failCnt ::: {}", failCnt);
}

void GameContinuePop::Click_Continue() {
    // The press itself clears the flag, so a double tap can't pay twice.
    if (!std::exchange(onclick, false)) return;
    PlayEffect("buy");
    switch (PaymentNow()) {
        case Payment::Free: return Continue();
        case Payment::Advertisement: return Ads().ShowRewardedAd();
        case Payment::Gold: return PayGold();
    }
}

void GameContinuePop::PayGold() {
    GameData& data = GameManager::Instance->m_GameData;
    // Without this check a price of -1 would pass the comparison below, and AddGold would be given
    // +1.
    if (continuePrice == kNoPrice) return;
    if (data.MyGold < continuePrice) {
        // The player may return from the shop with enough gold and has to be able to press again;
        // OnRevealed then refreshes the amount shown.
        onclick = true;
        return Popup_Manager::INSTANCE().Popup_Push(Popup::Shop);
    }
    data.AddGold(-continuePrice);
    Continue();
}

void GameContinuePop::Continue() {
    BannerPop().MoveToBottom();
    MissionManager::Instance->ContinueBonus(continueType);
}

void GameContinuePop::OnEnable() {
    Ads().RewardedAdCompleted.Join(this, [this] {
        // One that was watched in the shop above is the shop's.
        if (Popup_Manager::INSTANCE().Top() == Popup::Continue && !BannerPop().IsClosing()) Continue();
    });
}

void GameContinuePop::OnDisable() {
    Ads().RewardedAdCompleted.Leave(this);
}

void GameContinuePop::Click_EndGame() {
    PlayEffect("buy");
    EndGameClick();
}

void GameContinuePop::EndGameClick() {
    // The offer is popped before GameOver is pushed, so the new pop-up replaces it instead of
    // lying on top of it.
    BannerPop().Popup_pop();
    Popup_Manager::INSTANCE().Popup_Push(Popup::GameOver);
}

void GameContinuePop::SpecialiconClick() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::Packages);
}

}  // namespace crumbtrail
