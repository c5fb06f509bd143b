/*
 * Fills and pays out the reward pop-ups: the day's or an advertisement's reward, the ladder of
 * free rewards, and the gold of a map box. A daily reward is drawn into fields on opening and
 * granted by AfterClose, with m_Owed carrying the debt between the two. The box's gold is credited
 * on opening, and the map's `addmoney` then holds what its counter has yet to show. When the
 * flying gold lands, rewardgoldaniend hands that amount to the shop if shoppopchk is set, or
 * leaves it to the map.
 */
#include "screens/popups/rewards/RewardPops.h"

#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/scene/Random.h"
#include "platform/system/Log.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiGrid.h"
#include "screens/kit/Look.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/rewards/FreeCoin.h"
#include "screens/popups/shop/ShopPop.h"

namespace crumbtrail {
namespace {

constexpr int kDailyTitle = 119, kAdRewardTitle = 145, kFirstBoosterName = 48;
constexpr int kDailyRows = 11;
constexpr int kLastStageOfSmallRewards = 20;
constexpr int kRewardTruck = 2;

GameManager& Game() {
    return *GameManager::Instance;
}

}  // namespace

void DailyRewardPop::Init() {
    // Has to be set before the pop-up opens. AfterClose clears it, so the next opening draws a
    // daily reward unless it is set anew.
    const bool forAdvertisement = Game().m_adsRewardchk;
    title->SetText(LocalText(forAdvertisement ? kAdRewardTitle : kDailyTitle));
    m_Owed = !forAdvertisement;
    forAdvertisement ? AdsReward() : DailyRewardSetting();
}

void DailyRewardPop::AdsReward() {
    const FreeReward reward = CurrentFreeReward();
    // A gold rung's `kind` numbers its picture, not a booster; the free coin has already paid its gold.
    if (reward.type == kRewardGold) return ShowGold(GoldPicture(reward.kind), reward.reward);
    GrantFreeBooster(reward);
    // `kind` counts boosters from 1, ShowBooster from 0: kind 3 shows booster 2, named by text 48
    // + 2 = 50.
    ShowBooster(reward.kind - 1);
}

void DailyRewardPop::DailyRewardSetting() {
    const std::vector<DailyReward>& rows = TableDataManager::Instance()->m_DailyReward;
    // A table shorter than eleven rows lowers the bound, and an empty one gives a default row
    // instead of being indexed.
    const DailyReward row =
        rows.empty() ? DailyReward() : rows[Random::Int(0, std::min<int>(kDailyRows, rows.size()))];
    DailyRewardtype = row.type;
    // In a booster row `reward1` is the booster's number, in a gold row an amount, so `itemtype`
    // has a meaning only when the type is a booster.
    itemtype = row.reward1;
    // A total of 20 still gets `reward1`; 21 is the first to get `reward2`.
    DailyRewardcnt =
        StageItemManager::Instance->TotalnowStage > kLastStageOfSmallRewards ? row.reward2 : row.reward1;
    if (row.type == kRewardBooster) return ShowBooster(itemtype);
    ShowGold(GoldPicture(2), DailyRewardcnt);
}

void DailyRewardPop::ShowGold(Sprite picture, int amount) {
    DailyRewardSpr->m_Sprite = picture;
    DailyRewardLabel->SetText(std::to_string(amount));
}

void DailyRewardPop::ShowBooster(int booster) {
    // A number outside the boosters leaves picture and label as they were. MyInfoSetting applies
    // the same bounds before it grants.
    if (booster < 0 || booster >= kBoosterCount) return;
    DailyRewardSpr->m_Sprite = BoosterPicture(booster);
    DailyRewardLabel->SetText(LocalText(kFirstBoosterName + booster));
}

void DailyRewardPop::BackButtonClick() {
    // Going off to the bottom would also leave the stage whose free coin this shows.
    Game().GetGameState() == GAMESTATE::ThreeMatch ? ParentPop().ComeBackGame() : ParentPop().MoveToBottom();
}

void DailyRewardPop::AfterClose() {
    Game().m_adsRewardchk = false;
    // The debt is cleared before it is paid, so a second close grants nothing. An advertisement's
    // reward never sets it and stops here.
    if (!std::exchange(m_Owed, false)) return;
    MyInfoSetting();
    TimeManager::DailySetting();
}

void DailyRewardPop::MyInfoSetting() {
    WorldMapUI& menu = *WorldMapUI::instance;
    // Gold leaves through GoldSetting; the other types call NextMovechk themselves at the end.
    if (DailyRewardtype == kRewardGold) return menu.GoldSetting(DailyRewardcnt);
    if (DailyRewardtype == kRewardBooster && itemtype >= 0 && itemtype < kBoosterCount)
        Game().m_GameData.AddBoosters(itemtype, 1);
    if (DailyRewardtype == kRewardTruck) LogInfo("Food truck Free Use:::::::::::::::::");
    menu.NextMovechk();
}

void FreeRewarditem::Init(int row) {
    const FreeReward& reward = TableDataManager::Instance()->m_FreeRewardlist[row];
    const bool current = row == Game().m_GameData.FreeRewardnowindex;
    listindex->SetText(std::to_string(row + 1));
    listindex->SetStyle(BodyText(current ? 30 : 24));
    rewarditem->m_Sprite =
        reward.type == kRewardBooster ? BoosterPicture(reward.kind - 1) : GoldPicture(reward.kind);
    rewarditemcount->SetText(std::to_string(reward.reward));
    nowreward->SetActive(current);
}

// Rows are added only until there is one for each table entry, so opening the pop-up again reuses
// those already built and just fills them anew.
void FreeRewardPop::Init() {
    const int rows = static_cast<int>(TableDataManager::Instance()->m_FreeRewardlist.size());
    while (std::ssize(m_Grid->Object().Children()) < rows) AddRow();
    for (int row = 0; row < rows; ++row) m_Grid->Child(row).Get<FreeRewarditem>()->Init(row);
    m_Grid->Arrange();

    // With the player on index 3 the depth is 3 * 92 = 276: the marker goes 276 below the grid's
    // origin, and the offset of 276 - 184 = 92 leaves two rows' room ahead of the current one.
    const float depth = Game().m_GameData.FreeRewardnowindex * kRowPitch;
    m_Current->SetLocalXY({m_Current->LocalPosition().x, m_Grid->Object().LocalPosition().y - depth});
    m_scrollview->SetContentHeight(rows * kRowPitch);
    m_scrollview->SetOffset(depth - 2 * kRowPitch);
}

// Credits the gold at once, so it must run once for a box. `addmoney` is only the part still to be
// counted up on screen, not a second payment.
void Special_Gift::GiftGodeSetting() {
    const int gold = StageItemManager::Instance->Gold;
    gold_label->SetText(fmt::format("+{}", gold));
    Game().m_GameData.AddGold(gold);
    StageItemManager::GoldBoxPaid();
    WorldMapUI::instance->addmoney = gold;
}

void Special_Gift::AfterClose() {
    WorldMapUI& menu = *WorldMapUI::instance;
    if (menu.addmoney <= 0) return menu.NextMovechk();
    // Touch stays locked while the gold flies; the map's AddMyGold opens it again at the end of
    // rewardgoldaniend.
    Game().m_isTouch = false;
    menu.dailyrewardgold->SetActive(true);
}

void rewardgoldaniend() {
    WorldMapUI& menu = *WorldMapUI::instance;
    if (Popup_Manager::INSTANCE().shoppopchk) {
        auto& shop = Popup_Manager::INSTANCE().Get<ShopPop>(Popup::Shop);
        // Taking the amount from the map leaves it zero there, so the same gold isn't counted up
        // in both places.
        shop.addmoney = std::exchange(menu.addmoney, 0);
        shop.AddMyGold();
    }
    // With nothing left to count, this still opens the touch lock and lets the map go on.
    menu.AddMyGold();
}

}  // namespace crumbtrail
