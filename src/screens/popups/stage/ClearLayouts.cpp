/*
 * Builds the object trees of the stage-clear cheer and of the result card. The helpers create
 * pictures, labels and clips and store pointers to them in the fields of GameResultPop, which its
 * Init and show then use without null checks, so the layout has to be complete before Init runs.
 * The timing lives here too: the clips carry events at fixed times, and those events call back
 * into the pop-up to lead the show from star to star. The lambdas hold references to the pop-up or
 * to components, which must therefore outlive the clips.
 */
#include "platform/draw/ParticleSystem.h"
#include "platform/tween/Animator.h"
#include "screens/garage/CarPortTruck.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/stage/GameResultPop.h"
#include "screens/popups/stage/StageClearPop.h"

namespace crumbtrail {
namespace {

constexpr int kStageClearText = 290, kNewBestText = 291;

// The size of the burst is the caller's choice: 90 for the cheer, 24 at each side of the card for
// a best score. The returned reference is kept so that the caller can play or clear the burst at
// its own moment.
ParticleSystem& AddConfetti(SceneObject& parent, Vec2 at, int count) {
    const ParticleSettings confetti{.frames = {"ui_confetti", "ui_streamer"},
                                    .burst = count,
                                    .lifetime = {1.1f, 1.7f},
                                    .direction = {20, 160},
                                    .speed = {400, 1300},
                                    .drag = 2,
                                    .gravity = {0, -520},
                                    .rotation = {0, 360},
                                    .spin = {-400, 400},
                                    .palette = {Color::Hex(0xf0333f), kGold, Color::Hex(0x7fe03a),
                                                Color::Hex(0x45b8ff), Color::Hex(0xff7ab0)}};
    return parent.AddChild("Confetti", at).Add<ParticleSystem>(confetti);
}

ParticleSystem& AddSparkles(SceneObject& parent, Vec2 at) {
    const ParticleSettings sparkles{.frames = {"icon_star", "ui_sparkle"},
                                    .burst = 16,
                                    .lifetime = {0.45f, 0.7f},
                                    .radius = 40,
                                    .speed = {300, 620},
                                    .drag = 4,
                                    .size = {20, 44},
                                    .growth = {1, 1, 0.3f},
                                    .spin = {-300, 300}};
    return parent.AddChild("Sparkles", at).Add<ParticleSystem>(sparkles);
}

/// The chef jumps twice with her arms in the air.
void AddCheeringChef(SceneObject& parent, AnimationClip& clip) {
    SceneObject& chef = parent.AddChild("Chef");
    // The second arm mirrors the first: place, scale and angles all take the factor side, so a
    // swing to 128 on one side is a swing to -128 on the other.
    for (const float side : {1.f, -1.f}) {
        SceneObject& arm = AddPicture(chef, "chef_part_arm", {42 * side, 69}).Object();
        arm.SetLocalScale({side, 1});
        const float low = 95 * side, high = 128 * side;
        clip.Rotation(
            arm, {{0.15f, 10 * side}, {0.5f, high}, {0.8f, low}, {1.1f, high}, {1.4f, low}, {1.7f, high}});
    }
    AddPicture(chef, "chef_part_body");
    clip.Rotation(AddPicture(chef, "chef_part_head", {0, 167}).Object(),
                  {{0.3f, 0}, {0.6f, 5}, {1.1f, -5}, {1.6f, 4}});
    // The chef stands at -70. The tops of her jumps at 0.52 s and 1.1 s go with the arms' high
    // keys at 0.5 s and 1.1 s, so a change of timing in one track needs the same change in the
    // other.
    clip.Y(chef, {{0.25f, -70},
                  {0.52f, 10, Ease::OutQuad},
                  {0.8f, -70, Ease::InQuad},
                  {1.1f, 0, Ease::OutQuad},
                  {1.4f, -70, Ease::InQuad}});
}

struct StarPlace {
    Vec2 at;
    float side, tilt;
};
// The index is the star's number, from left to right in the order in which stars are earned.
// AddStar and the sparkle bursts both read this table, which keeps a burst on its star.
constexpr StarPlace kStarPlaces[kMostStars] = {
    {{-176, 136}, 150, 12}, {{0, 160}, 184, 0}, {{176, 136}, 150, -12}};

/// Each star stamps down on its empty place, with its gold below it.
void AddStar(SceneObject& card, GameResultPop& pop, int index) {
    const auto [at, side, tilt] = kStarPlaces[index];
    AddIcon(card, "star_large_empty", at, side).Object().SetLocalRotation(tilt);
    pop.rewardgoldlist[index] = &AddIcon(card, "icon_coin", {at.x - 26, 40}, 34);
    pop.rewardgoldtxtlist[index] = &AddLabel(card, "", BodyText(26), {at.x + 18, 41}, {56, 36});

    // The full star covers its empty place exactly. ResultStarNext only activates it and makes no
    // call to its Animator, so the start of the stamp clip hangs on that activation.
    SceneObject& star = *(pop.m_resultstar[index] = &AddIcon(card, "star_large", at, side).Object());
    auto& events = star.Add<ResultStarAni>(pop);
    AnimationClip stamp(0.55f);
    // At 0.22 s the star has shrunk from 2.6 to 0.9 and turned back to its tilt, for the left star
    // from 82 to 12, so starEffect falls on the impact. NextSartAni has to come after it: it
    // raises nowcnt, by which starEffect finds the star that has just landed.
    stamp.Scale(star, {{0, 2.6f}, {0.22f, 0.9f, Ease::InQuad}, {0.4f, 1, Ease::OutBack}})
        .Rotation(star, {{0, tilt + 70}, {0.22f, tilt}})
        .Alpha(star, {{0, 0}, {0.1f, 1}})
        .At(0.22f, [&events] { events.starEffect(); })
        .At(0.3f, [&events] { events.GoldPlusAni(); })
        .At(0.55f, [&events] { events.NextSartAni(); });
    star.Add<Animator>().AddState("stamp", std::move(stamp));
}

void AddGoldLine(SceneObject& card, GameResultPop& pop, float y) {
    AddPlate(card, "plate_inset", {0, y}, {540, 116});
    AddIcon(card, "icon_coin", {-206, y}, 68);
    pop.rewardgold = &AddLabel(card, "", GoldText(52), {-76, y + 2}, {180, 70});

    // Both buttons share place, size and click handler. While the grey one is active,
    // OnAdditionalCoinButtonClick ignores the press, so it makes no difference which of the two
    // receives it.
    const auto addOffer = [&](const char* name, ButtonColor color) {
        Button& button = AddButton(card, name, color, {150, y - 2}, {200, 88},
                                   [&pop] { pop.OnAdditionalCoinButtonClick(); });
        Label& caption = *button.Object().GetInChildren<Label>();
        caption.SetText("×" + std::to_string(GameResultPop::kAdvertisementFactor));
        caption.Object().SetLocalXY({36, 6});
        AddIcon(button.Object(), "icon_video", {-38, 5}, 62).m_Color.a =
            color == ButtonColor::Grey ? 0.5f : 1;
        return &button.Object();
    };
    pop.AdObj = addOffer("ExtraGold", ButtonColor::Pink);
    pop.AdCoverObj = addOffer("ExtraGoldCover", ButtonColor::Grey);
}

void AddTrucks(SceneObject& card, GameResultPop& pop, float y) {
    pop.myfoodtruck = &CarPortTruck::AddTo(card, {0, y}, 0.42f);
    AnimationClip ability(0.5f);
    // The coin is set off at 0.2 s, when the icon is at its highest. ABILITY_CHK leads from Stop
    // to Ability and, once false, back again, which is how BgClickEvent ends the hop early.
    ability.Y(pop.myfoodtruck->m_sprIcon->Object(), {{0, 0}, {0.2f, 70}, {0.5f, 0, Ease::OutBounce}})
        .At(0.2f, [&pop] { pop.truckgoldplusani(); });
    pop.myfoodtruck->ani->AddState("Ability", std::move(ability))
        .AddTransition("Stop", "Ability", "ABILITY_CHK")
        .AddTransition("Ability", "Stop", "ABILITY_CHK", false);

    SceneObject& coin = AddIcon(card, "icon_coin", {0, y}, 56).Object();
    pop.truckgoldani = &coin.Add<GoldPlueAni>(pop);
    AnimationClip rise(0.5f);
    // With the y of -272 that Build passes, the coin climbs to -142 in half a second. The end
    // event reads truckgoldani through pop when it fires, not when the clip is built.
    rise.Y(coin, {{0, y}, {0.5f, y + 130}}).At(0.5f, [&pop] { pop.truckgoldani->truckgoldplusaniend(); });
    coin.Add<Animator>().AddState("rise", std::move(rise));

    pop.rewardtruck = &CarPortTruck::AddTo(card, {190, y}, 0.36f);
}

void AddBestScoreMark(SceneObject& card, GameResultPop& pop, Vec2 at) {
    pop.newscore = &AddIcon(card, "sale_tag", at, 125);
    pop.newscore->Object().SetLocalRotation(-12);
    AddText(pop.newscore->Object(), kNewBestText, OutlinedText(26, kDarkRed, kGold), {0, 2}, {88, 72});
    // BestScoreDisplay plays these in this order: left confetti, right confetti, sparkles on the
    // tag. SkipBestScore clears the first two by index, so a new order has to be carried over
    // there.
    pop.m_newscoreeffect = {&AddConfetti(card, {-240, 0}, 24), &AddConfetti(card, {240, 0}, 24),
                            &AddSparkles(card, at)};
}

}  // namespace

void StageClearPop::Build(SceneObject& popup) {
    constexpr float kLength = 2.1f;
    SceneObject& character = popup.AddChild("Character");
    auto& events = character.Add<StageClearCharacter>();
    AnimationClip clip(kLength);
    AddRays(character, {0, 110}, 760);
    ParticleSystem& confetti = AddConfetti(character, {0, 0}, 90);
    // The chef's tracks go into the same clip as the ribbon. Their last key is at 1.7 s, before
    // the character begins to shrink at 1.9 s.
    AddCheeringChef(character, clip);

    SceneObject& ribbon = AddPlate(character, "ribbon", {0, -210}, {520, 88}).Object();
    AddText(ribbon, kStageClearText, OutlinedText(42, kDarkRed), {0, 8}, {380, 58});
    // The character grows for 0.3 s, holds, and shrinks away in the last 0.2 s. The third sound
    // and StageClear_Pop are placed relative to kLength, so a new length moves them along with the
    // shrinking.
    clip.Scale(ribbon, {{0.2f, 0}, {0.55f, 1.25f, Ease::OutBack}})
        .Scale(character, {{0, 0}, {0.3f, 1, Ease::OutBack}, {kLength - 0.2f, 1}, {kLength, 0, Ease::InBack}})
        .At(0, [] { StageClearCharacter::ClearSound(0); })
        .At(0.45f, [&confetti] { confetti.Play(); })
        .At(0.45f, [] { StageClearCharacter::ClearSound(1); })
        .At(kLength - 0.2f, [] { StageClearCharacter::ClearSound(2); })
        .At(kLength, [&events] { events.StageClear_Pop(); });

    // At scale 0 nothing shows while the animator is in Waiting. The clip's first key is 0 as
    // well, so its start doesn't jump.
    character.SetLocalScale(0);
    // The clip is moved away here, so its tracks and events have to be added before this line.
    Animator& animator = character.Add<Animator>().AddState("Waiting").AddState(kClip, std::move(clip));
    popup.Add<StageClearPop>().stageclearcharacter = &animator;
}

void GameResultPop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<GameResultPop>();
    popup.AddChild("Background").Add<Collider>(kScreenSize).m_Clicked.Join([&pop](auto&) {
        pop.BgClickEvent();
    });

    SceneObject& card = *(pop.m_Card = &popup.AddChild("Card"));
    const PopupCard frame = AddCard(card, 840, [&pop] { pop.PlayExit(); });
    pop.titletxt = &frame.title;
    for (int star = 0; star < kMostStars; ++star) AddStar(card, pop, star);
    pop.myscore = &AddLabel(card, "", BodyText(38), {0, -24}, {380, 56});
    AddGoldLine(card, pop, -130);
    AddTrucks(card, pop, -272);

    pop.restart =
        &AddButton(card, "Restart", ButtonColor::Orange, {-158, frame.bottom}, {230, 96}, 204, [&pop] {
             pop.restartclick();
         }).Object();
    pop.nextlevel =
        &AddButton(card, "Next", ButtonColor::Green, {124, frame.bottom}, kWideButton, 23, [&pop] {
             pop.nextlevelclick();
         }).Object();
    // ShowButtons switches the label separately from its button, hence the pointer of its own.
    pop.nextlabel = pop.nextlevel->GetInChildren<Label>();

    AddBestScoreMark(card, pop, {262, -28});
    // The index matches m_resultstar: starEffect plays the burst at nowcnt - 1 for the star that
    // has just landed.
    for (int star = 0; star < kMostStars; ++star)
        pop.effectstar[star] = &AddSparkles(card, kStarPlaces[star].at);
}

}  // namespace crumbtrail
