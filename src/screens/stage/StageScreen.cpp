/*
 * Builds the object tree of the stage screen and stores pointers to its parts in the
 * `UI_ThreeMatch` that runs it. `AddStageScreen` makes that component and its canvas, and one
 * helper for each area then hangs its widgets there and fills in the matching fields. Most widgets
 * start empty or hidden, because the screen sets them for each stage. Buttons passed through
 * `Bind` lead to `UI_ThreeMatch::ButtonClick`, which tells them apart by object name, so the names
 * given here are part of the behaviour. The order of the helpers matters too, both for the
 * tutorial's numbering and for fields that a later helper reads.
 */
#include "screens/stage/StageScreen.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/FoundationScene.h"
#include "foundation/game/GameManager.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tweener.h"
#include "screens/kit/Look.h"
#include "screens/stage/GoalItem.h"
#include "screens/stage/RewardBox.h"
#include "screens/stage/UIBlock.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {

namespace {

constexpr int kMovesText = 257;
constexpr int kJellyMonText = 260;
constexpr float kPlateY = 494, kPlateHeight = 124;
constexpr float kButtonY = -560;
constexpr int kOverBlock = UI_ThreeMatch::kBlockDepth + 1;

/// The tutorial knows its targets by the order in which they are offered.
void OfferToTutorial(UI_ThreeMatch& ui, SceneObject& object) {
    // The size is read before the push, so the index equals the place in the list. Counting from
    // an empty list, moves get 0, goals 1, score 2, the boosters follow from 3, and pause comes
    // after them. A new call in between shifts every later number.
    ui.List_Tutorial_Target.push_back(
        {.Index = static_cast<int>(ui.List_Tutorial_Target.size()), .Obj = &object});
}

Button& Bind(UI_ThreeMatch& ui, Button& button) {
    // `GameMgr` is looked up at the press, not here, because it stays null until `StartUI`. Both
    // captures are references, so the screen and the button must stay where they are for as long
    // as the button can be pressed.
    button.m_OnClick = [&ui, &button] {
        if (ui.GameMgr->m_isTouch) ui.ButtonClick(button.Object());
    };
    return button;
}

/// The scenery has a camera of its own, behind the board and still while the board shakes.
void AddBackdrop(UI_ThreeMatch& ui) {
    auto& camera = ui.ThreeMatch_Obj->AddChild("BackdropCamera").Add<Camera>(kMatchCameraOrder - 1);
    // The plate has no picture yet; `UI_Init` chooses one for each stage. Its canvas hangs under
    // `ThreeMatch_Obj`, so `EndUI` hides the scenery with everything else.
    ui.m_Backdrop = &AddPlate(camera.AddCanvas(*ui.ThreeMatch_Obj, "Backdrop"), {}, {0, 0}, kScreenSize);
}

void AddMoves(UI_ThreeMatch& ui) {
    SceneObject& plate = AddPlate(*ui.m_TopBar, "plate_cream", {-252, kPlateY}, {152, kPlateHeight}).Object();
    ui.MoveTitle = &AddText(plate, kMovesText, OutlinedText(24), {0, 38}, {128, 34});
    ui.MoveTitle->Object().SetActive(false);  // Until `StartUI`: the texts are not loaded yet.
    ui.MoveLabel = &AddLabel(plate, "", OutlinedText(66), {0, -14}, {132, 90});
    OfferToTutorial(ui, plate);
}

void AddGoals(UI_ThreeMatch& ui) {
    SceneObject& plate = AddPlate(*ui.m_TopBar, "plate_cream", {-12, kPlateY}, {304, kPlateHeight}).Object();
    SceneObject& goals = plate.AddChild("Goals");
    // This scales the spacing as well as the items: a pitch of 60 in `GoalX` comes out as 82.8 on
    // the plate.
    goals.SetLocalScale(1.38f);
    // All the items a stage can need are made once and hidden. `MissionInit` then shows and places
    // as many as the stage has goals.
    for (int i = 0; i < MissionManager::kMostGoals; ++i) {
        ui.m_ListGoalItem.push_back(&GoalItem::AddTo(goals));
        ui.m_ListGoalItem.back()->Object().SetActive(false);
    }
    ui.m_ScoreMission = &AddLabel(plate, "", OutlinedText(36), {44, 2}, {190, 104});
    SceneObject& score = ui.m_ScoreMission->Object();
    // The icon and the tick are children of the label, so switching the label on or off in
    // `MissionInit` takes them along.
    AddIcon(score, "icon_score", {-138, 0}, 84);
    ui.m_ScoreClearCheck = &AddIcon(score, "icon_tick", {-116, -26}, 56).Object();
    score.SetActive(false);
    OfferToTutorial(ui, plate);
}

void AddScore(UI_ThreeMatch& ui) {
    constexpr float kLength = UI_ThreeMatch::kGaugeLength;
    SceneObject& panel = ui.m_TopBar->AddChild("Score", {242, kPlateY});
    ui.Stage = &AddLabel(panel, "", OutlinedText(27), {0, 45}, {184, 40});
    ui.ScoreLabel = &AddLabel(panel, "0", OutlinedText(33), {0, -43}, {184, 46});
    SceneObject& gauge = panel.AddChild("Gauge", {-7, 1});
    // The track is 8 longer and 8 higher than the fill, which leaves a rim of 4 on each side.
    AddPlate(gauge, "progress_track", {0, 0}, {kLength + 8, 28});
    ui.ScoreGauge = &AddPlate(gauge, "progress_fill", {0, 0}, {kLength, 20});

    // The markers come in as references to pointers, so that the fields of `ui` are set. The lit
    // star is a child of the empty one and follows it when `ScoreUIInit` moves the marker.
    const auto addStar = [&gauge](SceneObject*& marker, SceneObject*& lit, float x) {
        marker = &AddIcon(gauge, "icon_star_empty", {x, 2}, 42).Object();
        lit = &AddIcon(*marker, "icon_star", {0, 0}, 44).Object();
        lit->SetActive(false);
    };
    // Places to start from: with a length of 156 the stars stand at -26, 26 and 78, the last at
    // the right end. `ScoreUIInit` moves the first two to suit the stage's scores, but takes the
    // third as fixed.
    addStar(ui.Score1_trm, ui.Star1, -kLength / 6);
    addStar(ui.Score2_trm, ui.Star2, kLength / 6);
    addStar(ui.Score3_trm, ui.Star3, kLength / 2);
    OfferToTutorial(ui, panel);
}

void AddTopBar(UI_ThreeMatch& ui, SceneObject& canvas) {
    ui.m_TopBar = &canvas.AddChild("TopBar");
    // The bar runs on above the awning, into the place of the banner advertisement, which shows the truck's
    // roof and lights while no banner covers it.
    AddPlate(*ui.m_TopBar, "bar_teal", {0, 580}, {700, 352});
    AddPicture(*ui.m_TopBar, "screen_marquee", {0, 676});
    AddPicture(*ui.m_TopBar, "screen_awning", {0, 610});
    AddMoves(ui);
    AddGoals(ui);
    AddScore(ui);
}

SceneObject& AddHalo(SceneObject& button, Color color) {
    // Even at its smallest, 0.8 of 230 or 184, the halo reaches out beyond the button of 124.
    SpriteRenderer& rays = AddIcon(button, "ui_rays", {0, 0}, 230);
    rays.m_Color = color;
    rays.Object().Add<ScaleTweener>(Vec2{0.8f}, Vec2{1.1f}, 0.6f, Tweener::Style::PingPong).m_Ease =
        Ease::InOutSine;
    rays.Object().SetActive(false);
    return rays.Object();
}

void AddBooster(UI_ThreeMatch& ui, SceneObject& bar, int index) {
    constexpr Vec2 kSize{124, 124}, kCorner{44, -38};
    SceneObject& button =
        bar.AddChild(std::string(UI_ThreeMatch::kBoosterButtons[index]), {-70 + 150 * index, kButtonY});
    // Two halos, so that the unlocking of a booster and the reward box's highlight can be switched
    // separately. The second one is written into the reward box, which must therefore exist by
    // now.
    ui.List_CashItemUnLockEffect[index] = &AddHalo(button, kGold);
    ui.m_RewardBox->ChshItemEffects[index] = &AddHalo(button, kWhite);
    AddPlate(button, "button_round_cream", {0, 0}, kSize);
    AddIcon(button, UI_ThreeMatch::kBoosterIcons[index], {0, 4}, 88);

    // The badge lies behind its number, and comes and goes with it.
    ui.List_CashItemLabel[index] = &AddLabel(button, "", OutlinedText(26, kDarkRed), kCorner, {44, 38});
    ui.List_CashItemLabel[index]->m_Depth = 2;
    AddPlate(ui.List_CashItemLabel[index]->Object(), "badge_red", {0, -1}, {52, 48}).m_Depth = 1;

    ui.List_CashItemPlus[index] = &AddIcon(button, "button_round_green", kCorner, 52).Object();
    AddIcon(*ui.List_CashItemPlus[index], "icon_plus", {0, 2}, 32);
    // The padlock is a child of the grey plate, so one switch shows or hides the whole lock.
    ui.List_CashItem[index] = &AddPlate(button, "button_round_grey", {0, 0}, kSize).Object();
    AddIcon(*ui.List_CashItem[index], "icon_lock", {0, 4}, 64);

    // The block leaves the boosters within reach, so that the player can change their mind.
    Bind(ui, button.Add<Button>(kSize)).m_Depth = kOverBlock;
    OfferToTutorial(ui, button);
}

void AddBottomBar(UI_ThreeMatch& ui, SceneObject& canvas) {
    SceneObject& bar = canvas.AddChild("BottomBar");
    AddPlate(bar, "bar_teal", {0, -590}, {700, 224});
    for (int i = 0; i < kBoosterCount; ++i) AddBooster(ui, bar, i);
    // Pause is not raised as the boosters are, so the block covers it while the player picks a
    // cell.
    Button& pause = AddRoundButton(bar, "Pause", ButtonColor::Pink, "icon_pause", {-268, kButtonY}, 100, {});
    OfferToTutorial(ui, Bind(ui, pause).Object());

    // The cheat buttons are built in any case; `StartUI` shows them only in cheat mode. They stand
    // one above the other, at -528 and -592.
    const auto addCheat = [&](const char* name, Sprite icon, float y) {
        return &Bind(ui, AddRoundButton(bar, name, ButtonColor::Grey, icon, {-176, y}, 60, {})).Object();
    };
    ui.m_StartButton = addCheat("Button_Start", "icon_replay", kButtonY + 32);
    ui.m_EndButton = addCheat("Button_End", "icon_skip", kButtonY - 32);
}

void AddBlock(UI_ThreeMatch& ui, SceneObject& canvas) {
    ui.UI_Block = &canvas.AddChild("UI_Block");
    // Kept off while it is put together: `UIBlock::OnEnable` uses both sprites, which are set only
    // below, and the match's board.
    ui.UI_Block->SetActive(false);
    auto& block = ui.UI_Block->Add<UIBlock>();
    block.Top_spr = &AddDimmer(*ui.UI_Block);
    block.Bottom_spr = &AddDimmer(*ui.UI_Block);
    auto& shield = ui.UI_Block->Add<Collider>(kScreenSize);
    // The shield stops presses on this canvas only. The board is seen by another camera, so its
    // cells can still be picked.
    shield.m_ShieldsOwnCameraOnly = true;
    shield.m_Depth = block.Top_spr->m_Depth = block.Bottom_spr->m_Depth = UI_ThreeMatch::kBlockDepth;

    // The prompt hangs on the canvas and not on the block, so `JellyMon_Select` has to switch
    // both.
    SpriteRenderer& prompt = AddPlate(canvas, "speech_bubble", {0, 440}, {620, 140});
    ui.UI_JellyMonText = &prompt.Object();
    prompt.m_Depth = AddText(prompt.Object(), kJellyMonText, BodyText(32), {0, 3}, {560, 110}).m_Depth =
        kOverBlock;
    ui.UI_JellyMonText->SetActive(false);
}

}  // namespace

UI_ThreeMatch& AddStageScreen(SceneObject& root, GameManager& game, MatchManager& match) {
    SceneObject& screen = root.BuildChild("UI_ThreeMatch", [&game](SceneObject& object) {
        auto& ui = object.Add<UI_ThreeMatch>();
        ui.ThreeMatch_Obj = &object.AddChild("ThreeMatch_Obj");
        AddBackdrop(ui);
        SceneObject& canvas = game.UICamera->AddCanvas(*ui.ThreeMatch_Obj, "StageCanvas");
        // Before the bottom bar, since `AddBooster` writes the highlights into this box.
        ui.m_RewardBox = &RewardBox::AddTo(canvas);
        AddTopBar(ui, canvas);
        AddBottomBar(ui, canvas);
        AddBlock(ui, canvas);
        ui.m_EffectLayer = &canvas.AddChild("Effects");
        // A lower z is nearer to the viewer, so effects pass in front of the bars.
        ui.m_EffectLayer->SetLocalZ(-1);
        TutorialManager::AddTo(canvas);
    });
    auto& ui = *screen.Get<UI_ThreeMatch>();
    // Registered last, so neither manager meets a screen with fields still unset.
    game.m_UIRootInfo.push_back(&ui);
    match.m_UIMgr = &ui;
    return ui;
}

}  // namespace crumbtrail
