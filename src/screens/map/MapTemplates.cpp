/*
 * Builds the stage button and the two gold boxes out of components and pictures. The builders also
 * fill in the pointers that StageItem works with and connect presses and the clip's end to the
 * components' methods. The closed box does not know its open one yet: StageItem::GoldBoxSetting
 * makes both and links them.
 */
#include "screens/map/MapTemplates.h"

#include "platform/tween/Animator.h"
#include "screens/kit/Look.h"
#include "screens/kit/PopupCard.h"
#include "screens/map/GoldBox.h"
#include "screens/map/MapView.h"
#include "screens/map/StageItem.h"
#include "screens/map/landscape/Landscape.h"

namespace crumbtrail {
namespace {

// The reach has to cover the face's furthest point from the button's centre: the middle star goes
// up to 63 + 22 = 85.
constexpr float kButtonSide = 112, kButtonReach = 100;
constexpr float kStarSide = 44;
constexpr Vec2 kStarPlaces[] = {{-38, 52}, {0, 63}, {38, 52}};
constexpr float kBoxSide = 84;
constexpr float kOpeningTime = 0.9f;

SceneObject* AddHiddenStar(SceneObject& face, Sprite picture, Vec2 at) {
    SceneObject& star = AddIcon(face, picture, at, kStarSide).Object();
    star.SetActive(false);
    return &star;
}

void BuildStageButton(SceneObject& button) {
    button.SetLocalZ(MapLayer::kButtons);
    StageItem& item = button.Add<StageItem>();
    SceneObject& face = button.AddChild("Face");
    face.SetActive(false);
    // Only the face is switched, not the button, so this component stays active and can show the
    // face again.
    button.Add<ShownNearby>(face, kButtonReach);
    face.Add<Button>(Vec2{kButtonSide}, [&item] { item.StageSelect(); });
    AddPicture(face, "map_button_plate");
    item.BG = &AddPicture(face, {});
    item.stageNumberLabel = &AddLabel(face, "", OutlinedText(36, Color::Hex(0x3d2438)), {0, 7}, {80, 56});
    for (int index = 0; index < kMostStars; ++index) {
        item.starbg[index] = AddHiddenStar(face, "icon_star_empty", kStarPlaces[index]);
    }
    for (int index = 0; index < kMostStars; ++index) {
        item.star[index] = AddHiddenStar(face, "icon_star", kStarPlaces[index]);
    }
}

void BuildClosedBox(SceneObject& object) {
    GoldBox& box = object.Add<GoldBox>();
    SceneObject& chest = AddIcon(object, "goldbox_closed", {0, 14}, kBoxSide).Object();
    AnimationClip opening(kOpeningTime);
    // The call at 0.9 seconds hides this box, shows the open one and lifts the touch lock that
    // openAniSetting set. Without it the map would stay locked.
    opening
        .Rotation(chest,
                  {{0, 0}, {0.12f, 12}, {0.26f, -12}, {0.4f, 14}, {0.54f, -14}, {0.68f, 10}, {0.8f, 0}})
        .Scale(chest, {{0, 1}, {0.7f, 1.3f}, {kOpeningTime, 1.1f}})
        .At(kOpeningTime, [&box] { box.ChangeGoldBox(); });
    object.Add<Animator>()
        .AddState("Closed")
        .AddState("Opening", opening)
        .AddTransition("Closed", "Opening", GoldBox::kOpening);
}

void BuildOpenBox(SceneObject& object) {
    // OpenGoldBox starts the reward on its first frame, so the object must stay inactive until
    // ChangeGoldBox shows it.
    object.SetActive(false);
    object.Add<OpenGoldBox>();
    AddRays(object, {0, 20}, 3 * kBoxSide);
    AddIcon(object, "goldbox_open", {0, 14}, 1.3f * kBoxSide);
}

}  // namespace

const Prefab kStageButton{"StageItem", BuildStageButton};
const Prefab kClosedGoldBox{"GoldBox", BuildClosedBox};
const Prefab kOpenGoldBox{"OpenGoldBox", BuildOpenBox};

}  // namespace crumbtrail
