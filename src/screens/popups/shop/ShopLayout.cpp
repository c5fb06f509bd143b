// The layouts of the shop and of the offer to remove advertisements.

#include <fmt/core.h>

#include "platform/ui/UiGrid.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/rewards/FreeCoin.h"
#include "screens/popups/shop/ShopPop.h"

namespace crumbtrail {
namespace {

constexpr int kOfferTitle = 2, kOfferText = 3, kSoldOut = 222;
constexpr int kMostPopular = 520, kBestValue = 521, kSale = 522, kRestorePurchases = 523;
constexpr Vec2 kRowSize{570, 112};
constexpr Vec2 kPriceSize{180, 76};
// Shared by the price button, the "sold out" cover and, 48 higher, the tags, so moving it moves
// them together.
constexpr Vec2 kPriceAt{182, 0};

SceneObject& AddRow(SceneObject& grid, int row, const char* plate, Sprite picture) {
    SceneObject& object = grid.AddChild(fmt::format("Row{}", row));
    AddPlate(object, plate, {0, 0}, kRowSize);
    AddIcon(object, picture, {-218, 4}, 112);
    return object;
}

// Hands back the button's label, still without a price; the Init or GridSetting that fills the row
// writes it.
Label& AddPriceButton(SceneObject& row, Action onClick) {
    return *AddButton(row, "Buy" + row.Name(), ButtonColor::Green, kPriceAt, kPriceSize, std::move(onClick))
                .Object()
                .GetInChildren<Label>();
}

SceneObject& AddTag(SceneObject& row, int text) {
    SceneObject& tag = row.AddChild("Tag", kPriceAt + Vec2{0, 48});
    SceneObject& plate = AddPlate(tag, "badge_red", {0, 0}, {250, 44}).Object();
    // Shrinks the plate to about 175 by 31, just narrower than the price button of 180. The text
    // hangs on the tag, not on the plate, and so keeps its size.
    plate.SetLocalScale(0.7f);
    AddText(tag, text, OutlinedText(18, kDarkRed), {0, 1}, {156, 28});
    return tag;
}

// Builds both looks of a row, plain and on sale, and both tags. ShopItem::Init then chooses which
// of them are seen, so nothing is built again when a sale begins or ends.
void AddGoldRow(SceneObject& grid, int index) {
    SceneObject& row = AddRow(grid, index, "list_row", GoldPicture(index + 1));
    auto& item = row.Add<ShopItem>();
    item.goldlabel = &AddLabel(row, "", GoldText(44), {-35, 2}, {230, 60});

    // One parent for all the sale parts, so a single switch shows or hides them. The plain label
    // lies outside it and is switched the opposite way.
    SceneObject& sale = *(item.shopsale = &row.AddChild("Sale"));
    item.beforesalegold = &AddLabel(sale, "", BodyText(24), {-35, 30}, {200, 32});
    // A thin white plate, tinted red and tilted, that strikes out the old amount beneath it.
    SpriteRenderer& strike = AddPlate(sale, "white", {-35, 29}, {104, 3});
    strike.m_Color = Color::Hex(0xe02c3a);
    strike.Object().SetLocalRotation(8);
    item.salegold = &AddLabel(sale, "", GoldText(42), {-35, -12}, {230, 56});
    AddIcon(sale, "sale_tag", {-264, 32}, 64);
    AddText(sale, kSale, OutlinedText(17, kDarkRed), {-264, 32}, {48, 34}).Object().SetLocalRotation(14);

    // The handler keeps a reference to the item, which sits on the same row as the button.
    item.paylabel = &AddPriceButton(row, [&item] { item.BuyCoinClick(); });
    item.mostpopular = &AddTag(row, kMostPopular);
    item.bestvalue = &AddTag(row, kBestValue);
}

void AddRemovalRow(SceneObject& grid) {
    SceneObject& row = AddRow(grid, ShopPop::kAdRemovalRow, "list_row_gold", "shop_no_ads");
    auto& item = row.Add<Restore>();
    AddText(row, kOfferTitle, BodyText(30), {-35, 2}, {230, 84});
    item.pricetxt = &AddPriceButton(row, [&item] { item.BuyCoinClick(); });
    // Has the place and size of the price button and is added after it, to cover it once the
    // removal is bought. The price button isn't switched off, so Restore::BuyCoinClick also checks
    // the purchase flag itself.
    item.m_restorebg =
        &AddButton(row, "SoldOut", ButtonColor::Grey, kPriceAt, kPriceSize, kSoldOut, {}).Object();
    item.m_restorebg->Get<Button>()->m_PressedScale = 1;
}

}  // namespace

void ShopPop::Build(SceneObject& popup) {
    // ShopPop leaves through ParentPop(), so it needs this component; AD_Free uses ChildPop() and
    // adds Child_Pop instead.
    popup.Add<Parent_Pop>();
    auto& shop = popup.Add<ShopPop>();
    // The -1 stands in for a title text; Init writes the title through `titletxt`.
    const PopupCard card = AddCard(
        popup, 1130, [&shop] { shop.ExitClick(); }, -1, 640);
    shop.titletxt = &card.title;
    // Clear of the gold on its left and the free-coin button on its right.
    card.title.m_Box.x = 196;
    shop.m_nowgold = &AddGoldPill(popup, {-196, card.top + 46}, 170);
    // Low enough that its glow keeps clear of the awning.
    shop.freecoin = &FreeCoinButton::AddTo(
        popup, {206, card.top + 38}, [&shop] { shop.freecoinclick(); },
        [&shop] { shop.freecoinlistclick(); });

    SceneObject& grid = popup.AddChild("Grid", {0, card.top - 86});
    // Rows are 112 high, so a pitch of 126 leaves 14 between them.
    shop.m_Grid = &grid.Add<UiGrid>(Vec2{0, 126});
    // The order matters: GridSetting finds rows by child number, so the six gold rows must be
    // children 0 to 5 and the removal row child 6.
    for (int row = 0; row < kAdRemovalRow; ++row) AddGoldRow(grid, row);
    AddRemovalRow(grid);

    // The object is kept because Init switches this button off each time it sets up the shop.
    shop.btn_Restore = &AddButton(popup, "RestorePurchases", ButtonColor::Teal, {0, card.bottom}, {380, 76},
                                  kRestorePurchases, [&shop] { shop.RestoreAction(); })
                            .Object();
}

void AD_Free::Build(SceneObject& popup) {
    popup.Add<Child_Pop>();
    auto& offer = popup.Add<AD_Free>();
    const PopupCard card = AddCard(
        popup, 720, [&offer] { offer.EXitClick(); }, kOfferTitle);
    AddRays(popup, {0, 40}, 340);
    AddIcon(popup, "shop_no_ads", {0, 40}, 210);
    AddText(popup, kOfferText, BodyText(), {0, -190}, {520, 180});
    // The button is made without a text; AD_Free::Init puts the price on the label kept here.
    offer.btn_label = AddButton(popup, "Buy", ButtonColor::Green, {0, card.bottom}, kWideButton,
                                [&offer] { offer.okbtnclick(); })
                          .Object()
                          .GetInChildren<Label>();
}

}  // namespace crumbtrail
