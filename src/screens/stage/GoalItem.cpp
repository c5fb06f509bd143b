/*
 * Shows one goal as a picture with either its count or a tick. A table indexed by MissionKind
 * turns a kind into a picture's name, for these items as well as for the rows of MissionMenu.
 * SetInfo sets up a goal as a whole, while SetLabel is enough when just the number changes.
 */
#include "screens/stage/GoalItem.h"

#include <fmt/core.h>

#include "screens/kit/Look.h"

namespace crumbtrail {

namespace {

constexpr Color kDoneTint{0.5f, 0.5f, 0.5f, 1};

/// By `MissionKind`.
constexpr const char* kGoalPictures[] = {
    "",
    "item_01",
    "item_02",
    "item_03",
    "item_04",
    "item_05",
    "item_06",
    "item_donut",
    "item_spiral",
    "panel_bread_01",
    "panel_lolly_cage_01",
    "panel_ice_cage_01",
    "panel_cracker_rnd",
    "panel_bottle_01",
    "panel_s_tree_03",
    "Mission_L",
    "Mission_LL",
    "Mission_C",
    "Mission_LC",
    "Mission_CC",
    "Mission_B",
    "Mission_LB",
    "Mission_BC",
    "Mission_BB",
    "item_rainbow",
    "Mission_LR",
    "Mission_CR",
    "Mission_BR",
    "Mission_RR",
    "Mission_TimeBomb",
    "panel_wafer_01",
    "Food_01",
    "Food_02",
    "Food_03",
    "Food_04",
    "Food_05",
    "Food_06",
    "Mission_Bear",
    "panel_icecream_01",
    "panel_jam",
    "panel_Stele",
};
// A kind added before Stele without a picture here stops the build. Two entries in the wrong order
// go unnoticed.
static_assert(std::size(kGoalPictures) == static_cast<std::size_t>(MissionKind::Stele) + 1);

}  // namespace

GoalItem& GoalItem::AddTo(SceneObject& parent) {
    SceneObject& object = parent.AddChild("GoalItem");
    auto& goal = object.Add<GoalItem>();
    goal.m_Sprite = &AddIcon(object, {}, {0, 13}, 48);
    goal.m_Label = &AddLabel(object, "", OutlinedText(25), {0, -25}, {52, 36});
    // The tick shares the place below the picture with the count; SetLabel switches one of them
    // off.
    goal.m_Check = &AddIcon(object, "icon_tick", {0, -21}, 34);
    return goal;
}

std::string GoalItem::GetMissionSpriteName(MissionKind kind) {
    // A negative kind turns into a huge index here, so the one comparison below catches both ends.
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kGoalPictures) ? kGoalPictures[index] : "";
}

void GoalItem::SetInfo(const MissionInfo& info) {
    m_Info = info;
    SetSprite(info.kind);
    // Has to follow SetSprite, which resets the tint to white; the other way round, a goal that
    // starts at 0 would lose its dimmed look.
    SetLabel(info.count, false);
}

void GoalItem::SetSprite(MissionKind kind) {
    m_Sprite->m_Sprite = GetMissionSpriteName(kind);
    m_Sprite->m_Color = kWhite;
}

void GoalItem::SetLabel(int num, bool per) {
    // A plain 0 or less shows the tick, while 0 with per reads "0%".
    const bool done = num <= 0 && !per;
    m_Label->Object().SetActive(!done);
    m_Check->Object().SetActive(done);
    // A goal can grow again, as when ice cream spreads.
    m_Sprite->m_Color = done ? kDoneTint : kWhite;
    m_Label->SetText(fmt::format("{}{}", num, per ? "%" : ""));
}

}  // namespace crumbtrail
