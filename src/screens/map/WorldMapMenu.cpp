// The layout of the world map's menu.

#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/UiPanel.h"
#include "platform/tween/Animator.h"
#include "platform/ui/TextInput.h"
#include "screens/kit/ButtonAniManager.h"
#include "screens/kit/Look.h"
#include "screens/kit/PopupCard.h"
#include "screens/map/MenuManager.h"
#include "screens/map/WorldMapScene.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/rewards/RewardPops.h"

namespace crumbtrail {
namespace {

// Rows and columns are measured from the middle of the screen with y growing upwards, so the top
// row is positive and the bottom row negative.
constexpr float kTopRow = 582, kBottomRow = -572, kColumn = 298;
// Shared by the gold counter and the flying coins, so that the coins land on the icon. This holds
// because both are added under the same parent.
constexpr Vec2 kGoldIcon{-306, kTopRow};
constexpr float kBadgeSide = 100;
constexpr int kFlyingGoldDepth = 1000;  ///< Over every pop-up.

/// Moves its object down by as much as the advertising banner covers.
class BelowBanner : public Component {
public:
    // Set anew on each animation pass, so the object follows a banner that appears or goes. Any
    // other local x or y given to it would be overwritten.
    void OnAnimate() override { Object().SetLocalXY({0, -CurrentDevices().advertising->BannerHeight()}); }
};

/// A round cream button with a picture. What is seen of it is its first child.
SceneObject& AddBadge(SceneObject& screen, std::string name, Sprite icon, Vec2 at, Action onClick) {
    SceneObject& badge = screen.AddChild(std::move(name), at);
    // The face must stay the first child, since FaceOf takes the front one. The button sits on the
    // badge itself, so an animation that scales the face leaves the click area's size alone.
    SceneObject& face = AddPlate(badge, "button_round_cream", Vec2{0}, Vec2{kBadgeSide}).Object();
    AddIcon(face, icon, {0, 4}, kBadgeSide * 0.74f);
    badge.Add<Button>(Vec2{kBadgeSide}, std::move(onClick));
    return badge;
}

SceneObject& FaceOf(SceneObject& badge) {
    return *badge.Children().front();
}

// The timer hangs on the badge and not on its face, so it keeps its size while the face pulses.
Label& AddCountdown(SceneObject& badge) {
    SceneObject& timer = AddPlate(badge, "pill_dark", {0, -44}, {108, 36}).Object();
    return timer.Add<Label>("", OutlinedText(22), Vec2{92, 32});
}

// The pill begins 10 units left of the icon's centre and the text 38 to its right, which is half
// the icon. For gold, with widths 240 and 144, the pill spans -10 to 230 and the text 38 to 182.
Label& AddCounter(SceneObject& screen, Sprite icon, Vec2 iconAt, float width, float textWidth) {
    const Vec2 size{width, 60};
    AddPlate(screen, "pill_teal", iconAt + Vec2{width / 2 - 10, 0}, size).Object().Add<Collider>(size);
    AddIcon(screen, icon, iconAt, 76);
    return AddLabel(screen, "0", OutlinedText(WorldMapUI::kCounterSize), iconAt + Vec2{38 + textWidth / 2, 2},
                    {textWidth, 54});
}

void AddCounters(SceneObject& screen, WorldMapUI& menu) {
    menu.MyGold = &AddCounter(screen, "icon_coin", kGoldIcon, 240, 144);
    menu.MyStar = &AddCounter(screen, "icon_star", {20, kTopRow}, 170, 108);
    // At 216 from the icon, the 68-unit face starts at 182, exactly where the gold counter's text
    // ends. A change to the counter's widths needs a new offset here.
    menu.goldplus = &screen.AddChild("GoldPlus", kGoldIcon + Vec2{216, 0});
    SceneObject& face = AddPlate(*menu.goldplus, "button_round_green", Vec2{0}, Vec2{68}).Object();
    AddIcon(face, "icon_plus", {0, 2}, 40);
    // The 80-unit click area begins at 176 and so overlaps the counter's collider, which reaches
    // 230; hence a depth of its own.
    menu.goldplus->Add<Button>(Vec2{80}, [&menu] { menu.goldplusclick(); }).m_Depth = 1;
    menu.goldplus->Add<ButtonAniManager>(face).default_ani = true;
}

void AddFreeCoin(SceneObject& screen, WorldMapUI& menu, Vec2 at) {
    // The shine is a sibling of the badge, so it can be switched on and off without touching the
    // button.
    menu.freecoineffect = &screen.AddChild("Shine");
    AddRays(*menu.freecoineffect, at, 190);
    menu.freecoin = &AddBadge(screen, "FreeCoin", "free_coin", at, [&menu] { menu.freecoinclick(); });
    menu.freecointime = &AddCountdown(*menu.freecoin);
    menu.freecointime->Object().SetActive(false);
    SceneObject& face = FaceOf(*menu.freecoin);
    // Only the face is scaled. The ready clip starts and ends at 1, so it loops without a jump,
    // and the resting clip sets 1 again in case the pulse is left halfway.
    menu.freecoin->Add<Animator>()
        .AddState("Resting", AnimationClip().Scale(face, {{0, 1}}))
        .AddState("Ready", AnimationClip(1.2f).Scale(face, {{0, 1}, {0.6f, 1.1f}, {1.2f, 1}}).Looping())
        .AddTransition("Resting", "Ready", WorldMapUI::kCoinReady)
        .AddTransition("Ready", "Resting", WorldMapUI::kCoinResting);
}

void AddSideButtons(SceneObject& screen, WorldMapUI& menu) {
    // The left column runs down in steps of 120, which leaves 20 units between badges 100 wide.
    AddFreeCoin(screen, menu, {-kColumn, 470});
    AddBadge(screen, "FreeRewards", "gift_closed", {-kColumn, 350}, [&menu] { menu.freecoinlistclick(); });
    menu.missionicon =
        &AddBadge(screen, "Mission", "icon_mission", {-kColumn, 230}, [&menu] { menu.MissionIconClick(); });
    menu.missionicon->Add<ButtonAniManager>(FaceOf(*menu.missionicon)).button_pop = true;
    menu.missiontime = &AddCountdown(*menu.missionicon);

    menu.package1 =
        &AddBadge(screen, "Packages", "icon_package", {kColumn, 470}, [&menu] { menu.PackageiconClick(); });
    menu.package1->Add<ButtonAniManager>(FaceOf(*menu.package1)).default_ani = true;
}

// The options button goes under `top` and therefore moves down with the banner; the others here
// hang on the screen itself and stay put.
void AddMainButtons(SceneObject& screen, SceneObject& top, WorldMapUI& menu) {
    MenuManager& buttons = screen.Add<MenuManager>();
    AddRoundButton(top, "Options", ButtonColor::Pink, "icon_gear", {kColumn, kTopRow}, 88,
                   [&buttons] { buttons.moveToOption(); });
    // Co_WatchView shows this button while the truck is more than 600 map units from the view, and
    // EnterWorldMap hides it.
    menu.mytruckpostion = &AddBadge(screen, "ToTruck", "icon_truck", {kColumn, kBottomRow + 130},
                                    [&menu] { menu.MyTruckPostionClick(); });
    menu.mytruckpostion->Add<ButtonAniManager>(FaceOf(*menu.mytruckpostion)).button_diplay = true;
    SceneObject& shop =
        AddBadge(screen, "Shop", "icon_shop", {-kColumn, kBottomRow}, [&buttons] { buttons.moveToShop(); });
    menu.supersaleicon = &AddIcon(shop, "icon_sale", {30, 44}, 60).Object();
    AddBadge(screen, "Garage", "icon_garage", {-kColumn + 112, kBottomRow}, [&menu] { menu.openCarPort(); });
    SceneObject& services = AddBadge(screen, "GameServices", {}, {kColumn, kBottomRow},
                                     [&buttons] { buttons.moveToGameCenter(); });
    // The badge is made without a sprite. Its icon is the face's first child, and that renderer is
    // handed to MenuManager so the picture can be set later.
    buttons.gamecenter_btn = FaceOf(services).Children().front()->Get<SpriteRenderer>();
    menu.Share_icon = &AddRoundButton(screen, "Share", ButtonColor::Teal, "icon_share",
                                      {kColumn - 112, kBottomRow}, kBadgeSide, [&menu] { menu.ShareClick(); })
                           .Object();
}

/// A handful of coins that spring up in the middle of the screen and fly to the counter one after another.
void AddFlyingGold(SceneObject& screen, WorldMapUI& menu) {
    constexpr Vec2 kSpread[] = {{0, 60}, {-80, 10}, {84, 16}, {-44, -62}, {48, -58}, {0, -6}};
    // The length must fit the number of coins: the sixth leaves at 0.3 + 5 * 0.05 = 0.55 and lands
    // 0.4 later, at 0.95. Another coin or a longer stagger would run past the end of the clip.
    constexpr float kLength = 0.95f, kStagger = 0.05f;
    SceneObject& gold = screen.AddChild("FlyingGold");
    gold.SetActive(false);
    gold.Add<UiPanel>(kFlyingGoldDepth);
    AnimationClip flight(kLength);
    float leaves = 0.3f;
    for (const Vec2 spread : kSpread) {
        SceneObject& coin = AddPicture(gold, "icon_coin").Object();
        const float lands = leaves + 0.4f;
        // Each coin springs out to its spread by 0.25, waits for its turn and then flies. The
        // different easing of x and y bends the flight into a curve.
        flight
            .X(coin, {{0, 0},
                      {0.25f, spread.x, Ease::OutBack},
                      {leaves, spread.x},
                      {lands, kGoldIcon.x, Ease::OutSine}})
            .Y(coin, {{0, 0},
                      {0.25f, spread.y, Ease::OutBack},
                      {leaves, spread.y},
                      {lands, kGoldIcon.y, Ease::InQuad}})
            .Scale(coin, {{0, 0}, {0.25f, 1.3f, Ease::OutBack}, {lands, 1}});
        leaves += kStagger;
    }
    // rewardgoldaniend is called at the clip's end, the moment the last coin lands.
    gold.Add<Animator>().AddState("Fly", flight.At(kLength, rewardgoldaniend));
    menu.dailyrewardgold = &gold;
}

void AddCheatPanel(SceneObject& screen, WorldMapUI& menu) {
    constexpr Vec2 kFieldSize{150, 64};
    menu.UI_cheat = &AddPlate(screen, "bar_teal", {0, 470}, {290, 110}).Object();
    menu.UI_cheat->SetActive(false);
    SceneObject& field = AddPlate(*menu.UI_cheat, "text_field", {-46, 4}, kFieldSize).Object();
    field.SetName("CheatStage");
    menu.ui_input_stage_num =
        &field.Add<TextInput>(kFieldSize, AddLabel(field, "", BodyText(), Vec2{0}, kFieldSize), 4);
    AddRoundButton(*menu.UI_cheat, "CheatSkip", ButtonColor::Green, "icon_skip", {82, 4}, 76,
                   [&menu] { menu.cheatClearStage(); });
}

}  // namespace

// Whatever is added to `top` makes room for the banner. The helpers also fill the menu's pointers,
// which RefreshMenu and the map use without checking, so the whole layout has to be done before
// the screen is started.
WorldMapUI& AddWorldMapMenu(SceneObject& screen) {
    WorldMapUI& menu = screen.Add<WorldMapUI>();
    SceneObject& top = screen.AddChild("Top");
    top.Add<BelowBanner>();
    AddCounters(top, menu);
    AddSideButtons(top, menu);
    AddMainButtons(screen, top, menu);
    AddFlyingGold(top, menu);
    AddCheatPanel(top, menu);
    return menu;
}

}  // namespace crumbtrail
