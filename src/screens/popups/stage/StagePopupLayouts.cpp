/*
 * Builds the object trees of four stage pop-ups: the goals at the start, the offer to continue,
 * the game over and the pause. Each Build adds a closing component and the pop-up's own class,
 * lays out the card, pictures and buttons, and hands the class pointers to the parts that it fills
 * or switches later. Parts added later lie in front, so the order of the calls matters.
 */
#include "engine/missions/MissionManager.h"
#include "screens/kit/Motion.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/rewards/FreeCoin.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/popups/stage/GameOverPop.h"
#include "screens/popups/stage/MissionPop.h"
#include "screens/popups/stage/PausePop.h"

namespace crumbtrail {
namespace {

// Needs the button to have a Label below it, which is where the caller later sets the translated
// text.
Label* CaptionOf(const Button& button) {
    return button.Object().GetInChildren<Label>();
}

/// The chef, looking out from behind the card that is added next.
void AddChefBehind(SceneObject& popup, Sprite pose, Vec2 at) {
    Sway(AddIcon(popup, pose, at, 400).Object(), {0, 8}, 0.9f);
}

MissionMenu& AddGoalRow(SceneObject& popup, int goals, float y) {
    // Keeps longer rows on the plate, whose half width is 270. Four goals at 124 would reach 289
    // from the middle; at 104 they reach 242.
    const float side = goals < 3 ? 124 : 104;
    MissionMenu& menu = popup.AddChild("Goals", {0, y}).Add<MissionMenu>();
    for (int goal = 0; goal < goals; ++goal) {
        // Centres the row on 0, with neighbours 1.22 sides apart. Two goals of side 124 lie at
        // -75.6 and 75.6.
        const float x = static_cast<float>(2 * goal + 1 - goals) * side * 0.61f;
        SpriteRenderer& icon = AddIcon(menu.Object(), {}, {x, 22}, side);
        // The count has to be a child of its icon, because MissionListSetting looks for the label
        // there. A second label under the icon could be taken for it.
        AddLabel(icon.Object(), "", OutlinedText(42), {0, -84}, {side + 16, 56});
        // Pushed from left to right, so that the stage's first goal stands at the left.
        menu.miconlist.push_back(&icon);
    }
    return menu;
}

struct Gift {
    const char* picture;
    const char* amount;
};
constexpr Gift kMoves{"icon_moves", "+5"}, kTicks{"icon_timebomb_plus", "+5"};
constexpr Gift kBomb{"bomb_blue", "+1"}, kRainbow{"rainbow", "+1"};

SceneObject& AddOffer(SceneObject& popup, Vec2 at, std::initializer_list<Gift> gifts) {
    constexpr float kSpacing = 164;
    SceneObject& offer = popup.AddChild("Offer", at);
    // Starts half a row to the left of the middle: three gifts lie at -164, 0 and 164, a single
    // one at 0. The list must not be empty, since size() - 1 is unsigned and would wrap round.
    float x = -kSpacing * static_cast<float>(gifts.size() - 1) / 2;
    for (const Gift& gift : gifts) {
        Throb(AddIcon(offer, gift.picture, {x, 16}, gifts.size() == 1 ? 160 : 132).Object(), 1.07f, 0.6f);
        AddLabel(offer, gift.amount, OutlinedText(46, kBrown), {x, -82}, {140, 60});
        x += kSpacing;
    }
    return offer;
}

/// The three ways to continue lie on one spot; one of them shows at a time.
void AddContinueButtons(SceneObject& popup, GameContinuePop& pop, float y) {
    // Takes the pop-up's own pointers by reference and so fills in both the object to switch and
    // the caption to set. The three buttons share one click action, which is not told which of
    // them was pressed.
    const auto add = [&](SceneObject*& object, Label*& caption) {
        Button& button = AddButton(popup, "Continue", ButtonColor::Green, {0, y}, {460, 104},
                                   [&pop] { pop.Click_Continue(); });
        object = &button.Object();
        caption = CaptionOf(button);
    };
    add(pop.continueFree, pop.continueFree_Label);

    add(pop.continueAds, pop.continueAds_Label);
    // Moves the caption aside for the video icon: the icon ends at -124, and the caption's box of
    // 300 begins at -114.
    pop.continueAds_Label->Object().SetLocalXY({36, 5});
    pop.continueAds_Label->m_Box.x = 300;
    AddIcon(*pop.continueAds, "icon_video", {-160, 5}, 72);

    add(pop.continueGold, pop.continueGold_Label);
    // Three parts share this button without touching: the caption spans -199 to 31, the coin 41 to
    // 95 and the price 97 to 203, within a half width of 230.
    pop.continueGold_Label->Object().SetLocalXY({-84, 5});
    pop.continueGold_Label->m_Box.x = 230;
    AddIcon(*pop.continueGold, "icon_coin", {68, 5}, 54);
    pop.continueGold_Price = &AddLabel(*pop.continueGold, "", GoldText(38), {150, 5}, {106, 60});
}

SpriteRenderer* AddSwitch(SceneObject& popup, const char* name, Sprite icon, Vec2 at, Action onClick) {
    Button& button = AddRoundButton(popup, name, ButtonColor::Teal, icon, at, 112, std::move(onClick));
    // Relies on the icon being the round button's first child. If another part were added before
    // it, the switch would change the wrong picture.
    return button.Object().Children().front()->Get<SpriteRenderer>();
}

}  // namespace

void MissionPop::Build(SceneObject& popup) {
    auto& pop = popup.Add<MissionPop>();
    // A click merely starts the closing. The tutorial check and the stage's own animation hang on
    // this end event.
    popup.Add<Banner_Pop>().m_EndEvent = [&pop] { pop.Mission_Pop(); };
    const auto close = [&pop] { pop.Click_MissionPop(); };
    // A tap beside the card acts just like the Play button, as both share one action.
    popup.AddChild("Background").Add<Collider>(kScreenSize).m_Clicked.Join([close](auto&) { close(); });

    AddChefBehind(popup, "chef_talk", {0, 400});
    const PopupCard card = AddCard(popup, 580);
    pop.title = &card.title;
    AddPlate(popup, "plate_inset", {0, 10}, {540, 210});
    // The row for g goals lands at index g - 1, which MissioninfoSetting counts on. The rows lie
    // on one spot, so at most one may be active.
    for (int goals = 1; goals <= MissionManager::kMostGoals; ++goals)
        pop.missionmenu.push_back(&AddGoalRow(popup, goals, 10));
    pop.missionscore = &AddLabel(popup, "", GoldText(52), {0, -48}, {500, 70});
    // Hangs below the score text, so that switching the text off takes the icon with it.
    AddIcon(pop.missionscore->Object(), "icon_score", {0, 92}, 110);
    pop.missiontxt = &AddLabel(popup, "", BodyText(), {0, -158}, {540, 90});
    AddButton(popup, "Play", ButtonColor::Green, {0, card.bottom}, kWideButton, 143, close);
}

void GameContinuePop::Build(SceneObject& popup) {
    popup.Add<Banner_Pop>();
    auto& pop = popup.Add<GameContinuePop>();
    const PopupCard card = AddCard(popup, 760, {}, 58);
    pop.nowgold = &AddGoldPill(popup, {-180, 450});

    constexpr Vec2 kOfferAt{0, 85};
    AddPlate(popup, "plate_inset", kOfferAt, {540, 250});
    AddRays(popup, kOfferAt + Vec2{0, 10}, 250);
    const auto offer = [&](std::initializer_list<Gift> gifts) { return &AddOffer(popup, kOfferAt, gifts); };
    // The entries are told apart by their position. Numbers 0, 3 and 4 look alike but are separate
    // objects; leaving one out would shift those behind it.
    pop.continuelist = {offer({kMoves}),        offer({kMoves, kBomb}), offer({kMoves, kBomb, kRainbow}),
                        offer({kMoves}),        offer({kMoves}),        offer({kTicks}),
                        offer({kTicks, kMoves})};

    pop.infotxt = &AddLabel(popup, "", BodyText(32), {0, -108}, {530, 110});
    AddContinueButtons(popup, pop, -236);
    pop.endgame = CaptionOf(AddButton(popup, "GiveUp", ButtonColor::Orange, {0, card.bottom}, {280, 84},
                                      [&pop] { pop.Click_EndGame(); }));

    // The icon and its click area share this parent, so one switch covers both. The throb runs on
    // the child, which leaves the click area at its size.
    pop.Specialicon = &popup.AddChild("Packages", {250, 476});
    Throb(AddIcon(*pop.Specialicon, "icon_package", {0, 0}, 116).Object(), 1.1f, 0.5f);
    pop.Specialicon->Add<Button>(Vec2{116}, SpecialiconClick);
}

void GameOverPop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<GameOverPop>();
    const PopupCard card = AddCard(popup, 740);
    pop.title = &card.title;
    Sway(AddIcon(popup, "chef_sad", {0, 20}, 370).Object(), {0, -6}, 1.4f);
    pop.infotxt = &AddLabel(popup, "", BodyText(32), {0, -230}, {530, 100});
    AddRoundButton(popup, "Exit", ButtonColor::Orange, "icon_map", {-190, card.bottom}, 104,
                   [&pop] { pop.GameoverExit(); });
    pop.replay = CaptionOf(AddButton(popup, "Replay", ButtonColor::Green, {66, card.bottom}, {350, 100},
                                     [&pop] { pop.replayclick(); }));
}

void PausePop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<PausePop>();
    // Serves the card's own close action and the Resume button alike.
    const auto resume = [&pop] { pop.resumeClick(); };
    // Tall enough to hold the free-coin button below the three choices.
    pop.title = &AddCard(popup, 880, resume, -1, 560).title;

    AddPlate(popup, "plate_inset", {0, 192}, {400, 150});
    pop.effect_off =
        AddSwitch(popup, "Effects", "icon_sound", {-85, 190}, [&pop] { pop.EffectSoundSetting(); });
    pop.bgsound_off = AddSwitch(popup, "Music", "icon_bgm", {85, 190}, [&pop] { pop.BGSoundSetting(); });

    constexpr Vec2 kSize{400, 96};
    pop.resume = CaptionOf(AddButton(popup, "Resume", ButtonColor::Green, {0, 36}, kSize, resume));
    pop.gameinfo = CaptionOf(
        AddButton(popup, "Restart", ButtonColor::Orange, {0, -80}, kSize, [&pop] { pop.moveToGameinfo(); }));
    pop.quit =
        CaptionOf(AddButton(popup, "Quit", ButtonColor::Pink, {0, -196}, kSize, [&pop] { pop.QuitClick(); }));
    FreeCoinMovie::AddTo(popup, {0, -332});
}

}  // namespace crumbtrail
