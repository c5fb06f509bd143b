/*
 * Builds the cards of the quit, rating and sharing pop-ups. Each Build adds the pop-up's
 * component, lets AddQuestion make the card and its text, then puts a picture above the question
 * and buttons at the height AddQuestion returned.
 */
#include <cstdlib>

#include "screens/kit/Motion.h"
#include "screens/kit/PopupCard.h"
#include "screens/popups/menus/RequestPops.h"

namespace crumbtrail {
namespace {

constexpr Vec2 kPicturePlace{0, 40};

/// A card with room for a picture over its question. Gives the height at which its buttons sit.
float AddQuestion(SceneObject& popup, int title, int question, Action onClose) {
    const PopupCard card = AddCard(popup, 720, std::move(onClose), title);
    AddText(popup, question, BodyText(31), {0, -205}, {520, 150});
    return card.bottom;
}

}  // namespace

void GameQuitPop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<GameQuitPop>();
    // One action serves both the card's close button and KeepPlaying, so the two cannot drift
    // apart.
    const Action stay = [&pop] { pop.KeepPlay(); };
    const float y = AddQuestion(popup, 35, 36, stay);
    Sway(AddIcon(popup, "chef_sad", kPicturePlace, 310).Object(), {0, -5}, 1.2f);
    // The widths differ but the pair is centred: QuitGame spans -276 to -56 and KeepPlaying -44 to
    // 276.
    AddButton(popup, "QuitGame", ButtonColor::Orange, {-166, y}, {220, 96}, 37, [&pop] { pop.GameQuit(); });
    AddButton(popup, "KeepPlaying", ButtonColor::Green, {116, y}, {320, 96}, 38, stay);
}

void Rate::Build(SceneObject& popup) {
    // Rate closes through ChildPop(), so it needs a Child_Pop where GameQuitPop has a Parent_Pop.
    popup.Add<Child_Pop>();
    auto& pop = popup.Add<Rate>();
    const float y = AddQuestion(popup, 5, 6, [&pop] { pop.ExitClick(); });
    AddRays(popup, kPicturePlace, 330);
    AddIcon(popup, "chef_cheer", kPicturePlace + Vec2{0, 20}, 270);
    for (int star = -2; star <= 2; ++star) {
        // The square lifts the outer stars into a curve: star 0 sits at y -84, star 2 at x 192 and
        // y -84 + 36 = -48, turned by 16 degrees.
        SceneObject& object = AddIcon(popup, "star_large", {star * 96, -84 + 9 * star * star}, 92).Object();
        object.SetLocalRotation(star * 8.f);
        Throb(object, 1.1f, 0.6f + 0.1f * std::abs(star));
    }
    AddButton(popup, "RateNow", ButtonColor::Green, {0, y}, {360, 96}, 7, [&pop] { pop.moveToRate(); });
}

void SharePop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<SharePop>();
    const float y = AddQuestion(popup, 190, 223, [&pop] { pop.ExitClick(); });
    AddRays(popup, kPicturePlace, 340);
    Sway(AddIcon(popup, "truck_1", kPicturePlace, 310).Object(), {0, 5}, 0.4f);
    AddButton(popup, "ShareNow", ButtonColor::Green, {0, y}, kWideButton, 552, [&pop] { pop.ButtonClick(); });
}

}  // namespace crumbtrail
