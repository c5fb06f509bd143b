// The layouts of the special mission's two pop-ups.

#include "screens/kit/PopupCard.h"
#include "screens/popups/missions/SpecialMissionPops.h"

namespace crumbtrail {
namespace {

// Numbers of texts, handed to the helpers in place of the words themselves.
constexpr int kTitle = 141, kSubtitle = 142, kPlay = 143, kRewardTitle = 144, kGetReward = 145;

}  // namespace

void SpecialMissionPop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<SpecialMissionPop>();
    const PopupCard card = AddCard(
        popup, 780, [&pop] { pop.ExitButtonClick(); }, kTitle);
    AddRays(popup, {0, 105}, 290);
    AddIcon(popup, "icon_mission", {0, 105}, 170);
    AddText(popup, kSubtitle, BodyText(), {0, -60}, {520, 110});
    AddPlate(popup, "plate_inset", {0, -205}, {550, 140});
    for (int level = 0; level < kLevels; ++level) {
        // Centres five stars on the card: level 0 lies at x -204, level 2 at 0 and level 4 at 204.
        // Changing kLevels would need a new middle.
        const Vec2 at{(level - 2) * 102, -203};
        AddIcon(popup, "star_large_empty", at, 96);
        // The full star covers an empty one at the same place. Only the full one is kept, so
        // hiding it uncovers the empty star.
        pop.missionlevel[level] = &AddIcon(popup, "star_large", at, 96).Object();
    }
    AddButton(popup, "Play", ButtonColor::Green, {0, card.bottom}, kWideButton, kPlay,
              [&pop] { pop.PlayButtonClick(); });
}

void MissionRewardPop::Build(SceneObject& popup) {
    popup.Add<Parent_Pop>();
    auto& pop = popup.Add<MissionRewardPop>();
    // The card gets an empty close action; Collect leads to RewardClick, as the back button does,
    // so leaving by either pays the reward.
    const PopupCard card = AddCard(popup, 740, {}, kRewardTitle);
    AddRays(popup, {0, 70}, 340);
    AddIcon(popup, "gold_pack_4", {0, 80}, 200);
    pop.goldtxt = &AddLabel(popup, "", GoldText(56), {0, -50}, {400, 76});
    AddPlate(popup, "plate_inset", {0, -195}, {400, 160});
    // Two blank pictures, matching the size of the array; Init chooses what they show.
    pop.List_ItemSprite = {&AddIcon(popup, {}, {-90, -195}, 124), &AddIcon(popup, {}, {90, -195}, 124)};
    AddButton(popup, "Collect", ButtonColor::Green, {0, card.bottom}, {360, 96}, kGetReward,
              [&pop] { pop.RewardClick(); });
}

}  // namespace crumbtrail
