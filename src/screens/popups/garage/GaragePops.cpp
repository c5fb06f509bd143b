#include "screens/popups/garage/GaragePops.h"

#include <fmt/core.h>

#include "screens/GameAdvertising.h"
#include "screens/kit/Motion.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/base/GenericPopups.h"
#include "screens/popups/stage/GameResultPop.h"
#include "screens/popups/stage/PausePop.h"

namespace crumbtrail {
namespace {

constexpr int kTruckCount = 5;
constexpr int kFirstTruckName = 580;
constexpr int kOkText = 241;

/// They open as the pause pop-up does, though of its set-up only the count of a return from the background
/// applies: they have none of its labels or switches. Like it, they keep the banner away while they are open.
class GaragePop : public NormalPop {
public:
    void Init() override { PausePop::ResumeChance(); }
    void OnEnable() override { HideBanner(); }
    void OnDisable() override { ShowBanner(); }
};

class TruckRewardPop : public GaragePop {
public:
    void AfterClose() override {
        Popup_Manager& popups = Popup_Manager::INSTANCE();
        if (popups.IsOpen(Popup::Result)) popups.Get<GameResultPop>(Popup::Result).playbuttondisplay();
    }
};

/// Gives the action that closes it.
template <typename Pop = GaragePop>
Action MakeClosable(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    return [&pop = popup.Add<Pop>()] { pop.ExitClick(); };
}

PopupCard AddCardWithOk(SceneObject& popup, float height, int title, const Action& close) {
    const PopupCard card = AddCard(popup, height, close, title);
    AddButton(popup, "OK", ButtonColor::Green, {0, card.bottom}, kWideButton, kOkText, close);
    return card;
}

/// One picture in the limelight, over a few words.
void AddShowcase(SceneObject& popup, int title, Sprite picture, int words, const Action& close) {
    AddCardWithOk(popup, 800, title, close);
    AddRays(popup, {0, 50}, 400);
    Sway(AddIcon(popup, picture, {0, 56}, 350).Object(), {0, 6}, 0.5f);
    AddText(popup, words, BodyText(), {0, -250}, {520, 140});
}

void AddTruckName(SceneObject& popup, int grade) {
    AddPlate(popup, "ribbon", {0, -134}, {480, 88});
    AddText(popup, kFirstTruckName + grade - 1, OutlinedText(34, kDarkRed), {0, -126}, {340, 52});
}

}  // namespace

void BuildTruckAlbum(SceneObject& popup) {
    const PopupCard card = AddCardWithOk(popup, 1000, 571, MakeClosable(popup));
    for (int grade = 1; grade <= kTruckCount; ++grade) {
        SceneObject& row = popup.AddChild("Truck", {0, card.top + 70 - 148 * grade});
        AddPlate(row, grade == kTruckCount ? "list_row_gold" : "list_row", {0, 0}, {548, 140});
        AddIcon(row, fmt::format("truck_{}", grade), {-176, 4}, 144);
        AddText(row, kFirstTruckName + grade - 1, BodyText(32), {84, 28}, {330, 50});
        for (int star = 1; star <= kTruckCount; ++star) {
            AddIcon(row, star <= grade ? "icon_star" : "icon_star_empty", {84 + (star - 3) * 50, -24}, 46);
        }
    }
}

void BuildBestTruck(SceneObject& popup) {
    AddShowcase(popup, 573, "truck_5", 576, MakeClosable(popup));
    AddTruckName(popup, kTruckCount);
}

void BuildGarageSale(SceneObject& popup) {
    AddShowcase(popup, 572, "chef_talk", 575, MakeClosable(popup));
    AddIcon(popup, "icon_sale", {170, -60}, 140);
}

void BuildTruckReward(SceneObject& popup) {
    AddShowcase(popup, 577, "truck_2", 578, MakeClosable<TruckRewardPop>(popup));
    AddTruckName(popup, 2);
}

void BuildTruckTutorial(SceneObject& popup) {
    // It has no dimmer, so a click anywhere must stop here.
    popup.Add<Button>(kScreenSize * 2.f, MakeClosable(popup)).m_PressedScale = 1;
    AddPicture(popup, "chef_point", {-190, -260});
    AddPlate(popup, "speech_bubble", {40, 130}, {560, 220});
    AddPicture(popup, "speech_tail", {-150, 7});
    AddText(popup, 579, BodyText(32), {40, 134}, {490, 160});
}

}  // namespace crumbtrail
