// The layouts of the daily reward, the ladder of free rewards and the gold box's pop-up.

#include "platform/scene/UiPanel.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiGrid.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/PopupList.h"
#include "screens/popups/rewards/RewardPops.h"

namespace crumbtrail {
namespace {

// Numbers of texts; kCollect is shared by the daily reward and the gold box.
constexpr int kGoldBoxTitle = 8, kGoldBoxText = 9, kCollect = 10, kLadderTitle = 197, kOk = 600;

SpriteRenderer& AddPrize(SceneObject& popup, Sprite picture, Vec2 at) {
    AddRays(popup, at, 380);
    SpriteRenderer& prize = AddIcon(popup, picture, at, 220);
    prize.Object().SetName("Prize");
    // Swings the picture between its own size and 1.07 times that, 0.7 seconds each way, with the
    // easing slowing it at both ends.
    prize.Object().Add<ScaleTweener>(Vec2{1}, Vec2{1.07f}, 0.7f, Tweener::Style::PingPong).m_Ease =
        Ease::InOutSine;
    return prize;
}

}  // namespace

void DailyRewardPop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<DailyRewardPop>();
    // Neither a close action nor a title is given. The title label is kept instead, so that the
    // pop-up can write it when it knows the reward.
    const PopupCard card = AddCard(popup, 660);
    pop.title = &card.title;
    // Picture and text start out blank; both are kept in the component to be filled in later.
    pop.DailyRewardSpr = &AddPrize(popup, {}, {0, -5});
    pop.DailyRewardLabel = &AddLabel(popup, "", GoldText(54), {0, -190}, {520, 90});
    pop.DailyRewardLabel->Object().SetName("PrizeText");
    AddButton(popup, "Collect", ButtonColor::Green, {0, card.bottom}, kWideButton, kCollect,
              [&pop] { pop.BackButtonClick(); });
}

void Special_Gift::Build(SceneObject& popup) {
    popup.Add<Child_Pop>();
    auto& pop = popup.Add<Special_Gift>();
    const PopupCard card = AddCard(popup, 740, {}, kGoldBoxTitle);
    AddPrize(popup, "goldbox_open", {0, 55});
    pop.gold_label = &AddLabel(popup, "", GoldText(60), {0, -105}, {520, 80});
    AddText(popup, kGoldBoxText, BodyText(), {0, -215}, {520, 120});
    // Collect takes the same path as the back button, so both ways out have the same effect.
    AddButton(popup, "Collect", ButtonColor::Green, {0, card.bottom}, kWideButton, kCollect,
              [&pop] { pop.BackButtonClick(); });
}

void FreeRewardPop::Build(SceneObject& popup) {
    // The window is exactly seven rows high; further rows are reached by scrolling.
    constexpr Vec2 kView{560, 7 * kRowPitch};
    popup.Add<Child_Pop>();
    auto& pop = popup.Add<FreeRewardPop>();
    const Action close = [&pop] { pop.OkClick(); };
    const PopupCard card = AddCard(popup, 890, close, kLadderTitle);

    // Lowered by half its height, so that the window's upper edge meets card.top.
    SceneObject& view = popup.AddChild("List", {0, card.top - kView.y / 2});
    // One depth above the pop-up, with a rectangle that matches the scroll view's size; change the
    // two together.
    view.Add<UiPanel>(kPopupDepth + 1, Rect::Around({0, 0}, kView));
    SceneObject& content = view.AddChild("Content");
    pop.m_scrollview = &view.Add<ScrollView>(kView, &content);
    // Starts the grid (7 - 1) / 2 = 3 rows above the middle, which puts the first row flush with
    // the window's upper edge.
    pop.m_Grid = &content.AddChild("Grid", {24, (kView.y - kRowPitch) / 2}).Add<UiGrid>(Vec2{0, kRowPitch});
    // A child of the content and not of the grid, so it scrolls with the rows without being laid
    // out as one of them. It sits at their left edge.
    pop.m_Current = &AddIcon(content, "icon_video", {-236, 0}, 76).Object();
    AddButton(popup, "OK", ButtonColor::Green, {0, card.bottom}, kWideButton, kOk, close);
}

void FreeRewardPop::AddRow() {
    constexpr Vec2 kSize{460, 84};
    // Needs the grid that Build makes. It adds one blank row and sets no position for it; the
    // texts and pictures are left for whoever fills in the item.
    SceneObject& row = m_Grid->Object().AddChild("Rung");
    auto& item = row.Add<FreeRewarditem>();
    AddPlate(row, "list_row", {0, 0}, kSize);
    // Lies over the plain plate at the same size, so switching this one object is enough to mark
    // or unmark the row.
    item.nowreward = &AddPlate(row, "list_row_gold", {0, 0}, kSize).Object();
    item.listindex = &AddLabel(row, "", BodyText(), {-170, 2}, {70, 50});
    item.rewarditem = &AddIcon(row, {}, {-40, 3}, 80);
    item.rewarditemcount = &AddLabel(row, "", GoldText(38), {105, 2}, {180, 54});
}

}  // namespace crumbtrail
