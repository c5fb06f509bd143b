/*
 * Runs the shop and the offer to remove advertisements: it fills the rows from the store table,
 * sends clicks to the store, and credits gold with a count-up. Gold is added to the player's data
 * at once, and `addmoney` is only the part the label has yet to show. A purchase, the free coin
 * and the map's flying gold all end in AddMyGold, which restarts the count. Leaving depends on
 * whether the shop was opened from a stage or from the map.
 */
#include "screens/popups/shop/ShopPop.h"

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/ads/Advertising.h"
#include "platform/draw/Label.h"
#include "platform/runtime/Devices.h"
#include "platform/store/PurchaseService.h"
#include "platform/system/Log.h"
#include "platform/ui/UiGrid.h"
#include "screens/GameAdvertising.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/rewards/FreeCoin.h"
#include "services/purchases/InAppPurchaser.h"

namespace crumbtrail {
namespace {

constexpr int kShopTitle = 129;
constexpr int kOfferPrice = 4;
// Rows count from 0, so these tag the second and sixth packs.
constexpr int kMostPopularRow = 1;
constexpr int kBestValueRow = 5;
/// The store table ends with this many rows that are no gold packs.
constexpr int kOtherRows = 3;
constexpr float kCountingScale = 40.f / 30;

GameData& Data() {
    return GameManager::Instance->m_GameData;
}

bool IsInStage() {
    return GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch;
}

}  // namespace

// Needs a row that is in the table; GridSetting calls it for listed rows only.
void ShopItem::Init(int row) {
    const ShopList& pack = TableDataManager::Instance()->m_ShopList[row];
    const bool sale = TimeManager::Instance()->supersaletimechk;
    itemindex = row;
    shopsale->SetActive(sale);
    goldlabel->Object().SetActive(!sale);
    goldlabel->SetText(std::to_string(pack.gold));
    beforesalegold->SetText(std::to_string(pack.gold));
    salegold->SetText(std::to_string(pack.salegold));
    mostpopular->SetActive(row == kMostPopularRow);
    // Adds the row to gold_1 for the price below, so the gold kinds must be consecutive and in
    // table order.
    bestvalue->SetActive(row == kBestValueRow);
    paylabel->SetText(InAppPurchaser::Instance->PriceOr(
        ProductKind{static_cast<int>(ProductKind::gold_1) + row}, pack.price));
}

void ShopItem::BuyCoinClick() {
    PlayEffect("button_click");
    LogInfo("BuyCoinClick  itemindex ::::::{}", itemindex);
    // A row beyond the product list clicks but buys nothing.
    if (itemindex < std::ssize(kGoldProducts)) CurrentDevices().store->Purchase(kGoldProducts[itemindex]);
}

void Restore::BuyCoinClick() {
    LogInfo("itemindex ::::::{}", itemindex);
    // A removal already bought can't be bought again. `itemindex` starts at 0, so the button also
    // does nothing until GridSetting has set it.
    if (itemindex == ShopPop::kAdRemovalRow && !Data().AdsFreeChk)
        CurrentDevices().store->Purchase(kAdRemovalProducts[0]);
}

void ShopPop::OnEnable() {
    m_FreeCoinAd.Listen();
}

void ShopPop::OnDisable() {
    m_FreeCoinAd.StopListening();
    // Drops a count cut short by closing. No gold is lost, as the player's total already includes
    // it.
    addmoney = 0;
}

void ShopPop::Init() {
    freecoin->Refresh();
    GridSetting();
    // Follows GridSetting, which may have switched rows off.
    m_Grid->Arrange();
    titletxt->SetText(LocalText(kShopTitle));
    ShowTotal();
    // From here on, bought gold and the map's flying gold are sent to the shop.
    Popup_Manager::INSTANCE().shoppopchk = true;
    btn_Restore->SetActive(false);
}

void ShopPop::GridSetting() {
    const std::vector<ShopList>& rows = TableDataManager::Instance()->m_ShopList;
    for (int row = 0; row < kAdRemovalRow; ++row) {
        // A table of nine rows lists rows 0 to 5; one of eight lists 0 to 4. The size is signed,
        // so a table shorter than three lists none instead of wrapping round.
        const bool listed = row < std::ssize(rows) - kOtherRows;
        m_Grid->Child(row).SetActive(listed);
        if (listed) m_Grid->Child(row).Get<ShopItem>()->Init(row);
    }
    Restore& removal = *m_Grid->Child(kAdRemovalRow).Get<Restore>();
    removal.itemindex = kAdRemovalRow;
    removal.Object().SetActive(kAdRemovalRow < std::ssize(rows));
    // The table is read only when it reaches row 6; otherwise the row stays hidden.
    if (removal.Object().IsActive()) {
        removal.pricetxt->SetText(
            InAppPurchaser::Instance->PriceOr(ProductKind::free_ads, rows[kAdRemovalRow].price));
    }
    RestoreSetting();
}

void ShopPop::RestoreSetting() {
    m_Grid->Child(kAdRemovalRow).Get<Restore>()->m_restorebg->SetActive(Data().AdsFreeChk);
}

void ShopPop::GoldSetting(int rewardmoney) {
    Data().AddGold(rewardmoney);
    // Replaces whatever an earlier count had left, so the label jumps to the total less the new
    // amount and climbs from there.
    addmoney = rewardmoney;
    WorldMapUI::instance->GoldRefresh();
    AddMyGold();
}

void ShopPop::AddMyGold() {
    // Two counts at once would both subtract from `addmoney`.
    StopRoutines();
    StartRoutine(Co_CountUp());
}

Routine ShopPop::Co_CountUp() {
    m_nowgold->Object().SetLocalScale(kCountingScale);
    PlayEffect("coin");
    const int step = WorldMapUI::CountUpStep(addmoney);
    // With 600 gold, 100 of it new, and a step of 30, the label shows 530, 560 and 590, a frame
    // apart, and ShowTotal ends on 600.
    while ((addmoney -= step) > 0) {
        m_nowgold->SetText(std::to_string(Data().MyGold - addmoney));
        co_await NextFrame{};
    }
    // The last step can overshoot below zero.
    addmoney = 0;
    ShowTotal();
}

void ShopPop::ShowTotal() {
    // Also undoes the enlarged size left by a count that was stopped midway.
    m_nowgold->Object().SetLocalScale(1);
    m_nowgold->SetText(std::to_string(Data().MyGold));
}

void ShopPop::freecoinclick() {
    if (TimeManager::Instance()->freecoinchk || !CheckAdIsReady()) return;
    LogError("The rewarded advertisement is ready.");
    m_FreeCoinAd.Show();
}

void ShopPop::freecoinlistclick() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::FreeReward);
}

void ShopPop::RewardedAdCompletedHandler() {
    // Starts the wait and gives the reward in one call. Gold goes through GoldSetting to be
    // counted up, while a booster is granted without a count.
    const FreeReward reward = StartFreeCoinWait();
    if (reward.type == kRewardBooster) GrantFreeBooster(reward);
    if (reward.type == kRewardGold) GoldSetting(reward.reward);
}

void ShopPop::RestoreAction() {
    CurrentDevices().store->RestorePurchases();
}

void ShopPop::ExitClick() {
    // Outside a stage the pop-up just drops away; in one, the game is told to resume before it
    // comes back.
    if (!IsInStage()) return ParentPop().MoveToBottom();
    GameManager::Instance->resumechk = true;
    ParentPop().ComeBackGame();
    ShowBanner();
}

void AD_Free::Init() {
    btn_label->SetText(InAppPurchaser::Instance->PriceOr(ProductKind::free_ads, LocalText(kOfferPrice)));
}

void AD_Free::okbtnclick() {
    // Leaves the offer open; PopupPurchaseScreens::RestoreSetting closes it when the removal is
    // granted.
    CurrentDevices().store->Purchase(kAdRemovalProducts[0]);
}

void AD_Free::EXitClick() {
    ChildPop().MoveToTop();
    // Declining ends the game only if the player was already leaving the stage, by either flag.
    if (IsInStage() && (StageItemManager::Instance->playExitchk || GameManager::Instance->playquitchk)) {
        MatchManager::Instance->EndGame();
    }
}

void AD_Free::AfterClose() {
    Popup_Manager::INSTANCE().addfree_popupchk = false;
    StageItemManager& map = *StageItemManager::Instance;
    // After a newly cleared stage, the map's next step has waited for this offer to close.
    if (GameManager::Instance->newstageclear) map.StageSartSetting(map.rewardstar);
}

}  // namespace crumbtrail
