/*
 * Sells a pack of one booster for gold. Init uses itemkind as an offset into the pictures, the
 * texts and the price rows, so it must be a valid booster index by then. itembuy either trades
 * gold for the pack and closes, or opens the shop when the gold falls short; both ways end by
 * refreshing that booster in the stage's display.
 */
#include "screens/stage/ItemBuyPop.h"

#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "screens/GameAdvertising.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace crumbtrail {

namespace {

// Differs from 0, which would count as a real price and give the pack away.
constexpr int kNoPrice = -1;
// Names and descriptions lie in consecutive texts: booster 2 takes 50 and 53. The names have room
// for three boosters before they run into the descriptions.
constexpr int kTitleText = 185, kBuyText = 186, kFirstNameText = 48, kFirstDescriptionText = 51;

}  // namespace

void ItemBuyPop::Build(SceneObject& popup) {
    constexpr Vec2 kPicture{0, 85};
    popup.Add<Child_Pop>();
    auto& pop = popup.Add<ItemBuyPop>();
    const PopupCard card = AddCard(
        popup, 740, [&pop] { pop.BackButtonClick(); }, kTitleText);
    AddRays(popup, kPicture, 330);
    // The pictures lie on one spot, and Init leaves on just the one that matches itemkind.
    for (int i = 0; i < kBoosterCount; ++i) {
        pop.itemeffectlist[i] = &AddIcon(popup, UI_ThreeMatch::kBoosterIcons[i], kPicture, 190).Object();
    }
    AddLabel(popup, fmt::format("×{}", kPackSize), GoldText(60), kPicture + Vec2{125, -55}, {120, 84});
    pop.itemname = &AddLabel(popup, "", OutlinedText(42, kBrown), {0, -55}, {520, 60});
    pop.iteminfo = &AddLabel(popup, "", BodyText(), {0, -140}, {520, 100});
    pop.itempricelabel = &AddGoldPill(popup, {0, -245});
    AddButton(popup, "Buy", ButtonColor::Green, {0, card.bottom}, kWideButton, kBuyText,
              [&pop] { pop.itembuy(); });
}

void ItemBuyPop::Init() {
    for (int i = 0; i < kBoosterCount; ++i) itemeffectlist[i]->SetActive(i == itemkind);
    itemname->SetText(LocalText(kFirstNameText + itemkind));
    iteminfo->SetText(LocalText(kFirstDescriptionText + itemkind));
    const BuyPrice* price = TableRow(TableDataManager::Instance()->m_buyprice,
                                     BuyPrice::kFirstBoosterRow + itemkind, BuyPrice::kTable);
    // Without a price row the label stays empty and itembuy returns at once.
    itemprice = price ? price->buyprice : kNoPrice;
    itempricelabel->SetText(price ? std::to_string(itemprice) : "");
}

void ItemBuyPop::itembuy() {
    // Without a price the pack is not for sale.
    if (itemprice == kNoPrice) return;
    GameData& data = GameManager::Instance->m_GameData;
    // Gold equal to the price is enough: at a price of 900, a player with 900 buys and one with
    // 899 is sent to the shop.
    if (data.MyGold < itemprice) {
        HideBanner();
        Popup_Manager::INSTANCE().Popup_Push(Popup::Shop);
    } else {
        PlayEffect("buy");
        data.AddGold(-itemprice);
        data.AddBoosters(itemkind, kPackSize);
        ChildPop().MoveToTop();
    }
    UI_ThreeMatch::Instance->CashItemUpdate(itemkind);
}

}  // namespace crumbtrail
