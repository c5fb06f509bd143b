// The layouts of the two package pop-ups.

#include <fmt/core.h>

#include "platform/ui/UiGrid.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/shop/PackagePops.h"

namespace crumbtrail {
namespace {

constexpr int kTitle = 200, kBuy = 201, kSoldOut = 222, kThreeDays = 59;
// Plates are 174 high, which leaves a gap of 12 between rows.
constexpr float kRowPitch = 186;

// Returns the base type, so that AddItem<Specialitem> and AddItem<Specialitem2> both fit the
// function pointer AddRows takes.
template <typename Item>
Specialitem& AddItem(SceneObject& row) {
    return row.Add<Item>();
}

void FillRow(Specialitem& item, int index, bool showsGold) {
    SceneObject& row = item.Object();
    AddPlate(row, index + 1 == PackagePop::kRows ? "list_row_gold" : "list_row", {0, 0}, {580, 174});
    AddIcon(row, fmt::format("package_{}", index + 1), {-206, 4}, 150);
    // Without the gold, the boosters take the middle of the row.
    const float boostersY = showsGold ? -16 : 18;
    // Without gold `goldcnt` stays null, which Specialitem::Init checks before writing to it.
    if (showsGold) {
        AddIcon(row, GoldPicture(index + 3), {-92, 40}, 70);
        item.goldcnt = &AddLabel(row, "", GoldText(36), {22, 40}, {156, 50});
    }
    for (int booster = 0; booster < 3; ++booster)
        AddIcon(row, BoosterPicture(booster), {-84 + booster * 62, boostersY}, 58);
    item.itemsetcnt = &AddLabel(row, "", BodyText(24), {-22, boostersY - 42}, {200, 32});

    // Price and buy button share one parent, so Init hides both through `m_Buy` when the package
    // is sold.
    item.m_Buy = &row.AddChild("Offer", {194, 0});
    item.price = &AddLabel(*item.m_Buy, "", BodyText(32), {0, 46}, {160, 44});
    AddButton(*item.m_Buy, "Buy" + row.Name(), ButtonColor::Green, {0, -20}, {164, 80}, kBuy,
              [&item] { item.SpecialbuyClick(); });
    // Stands where the offer stands, and Init shows one or the other. It has no action and keeps
    // its size when pressed, so it doesn't feel like a working button.
    Button& soldOut = AddButton(row, "SoldOut", ButtonColor::Grey, {194, 0}, {164, 80}, kSoldOut, {});
    soldOut.m_PressedScale = 1;
    item.closebg = &soldOut.Object();
}

}  // namespace

// Sets `m_Grid`, so it has to run before Init fills the rows. ExitClick is virtual: the card's
// close button reaches the override of the derived pop-up.
float PackagePop::AddRows(float height, Specialitem& (*addItem)(SceneObject& row), bool showsGold) {
    Object().Add<Parent_Pop>();
    const PopupCard card = AddCard(
        Object(), height, [this] { ExitClick(); }, kTitle, 644);
    // Half a pitch puts the origin 93 below the card's top; a plate centred there begins 6 below
    // it.
    SceneObject& grid = Object().AddChild("Grid", {0, card.top - kRowPitch / 2});
    m_Grid = &grid.Add<UiGrid>(Vec2{0, kRowPitch});
    for (int row = 0; row < kRows; ++row)
        FillRow(addItem(grid.AddChild(fmt::format("Row{}", row))), row, showsGold);
    return card.bottom;
}

void SpecialItemPop::Build(SceneObject& popup) {
    auto& pop = popup.Add<SpecialItemPop>();
    // AddRows runs while the arguments are worked out, so the card already exists when this child
    // is added, 72 above its lower edge.
    SceneObject& option =
        popup.AddChild("ThreeDays", {0, pop.AddRows(1040, AddItem<Specialitem>, true) + 72});
    AddPicture(option, "checkbox", {-190, 0});
    pop.spr3daychk = &AddPicture(option, "checkbox_on", {-190, 0}).Object();
    // Matches `is3daychk`, which starts false; package3dayClick changes the two together.
    pop.spr3daychk->SetActive(false);
    TextStyle style = BodyText(28);
    style.align = TextAlign::Left;
    AddText(option, kThreeDays, style, {50, 0}, {390, 60});
    // Wide enough to take in the words as well as the box.
    option.Add<Button>(Vec2{460, 70}, [&pop] { pop.package3dayClick(); });
}

void SpecialItemPop2::Build(SceneObject& popup) {
    popup.Add<SpecialItemPop2>().AddRows(970, AddItem<Specialitem2>, false);
}

}  // namespace crumbtrail
