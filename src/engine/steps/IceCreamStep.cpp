/*
 * Lets ice cream grow into one neighbouring cell when enough moves have passed. Step_Play does the
 * whole step in one call: IsDue advances the counters, Spread draws a pair of target cell and
 * source panel, and the conveyor step follows without waiting for the growth tween. A hit on ice
 * cream, reported through the static flag m_IceCreamBrust, sets the waiting back to the start.
 */
#include "engine/steps/IceCreamStep.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/panels/blockers/IceCreamPanel.h"
#include "foundation/sound/SoundManager.h"
#include "platform/scene/Random.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

constexpr float kSproutScale = 0.25f;
constexpr float kGrowTime = 0.5f;

struct Candidate {
    Board* cell;
    Panel* source;
};

bool CanTakeIceCream(const Board* cell) {
    return cell && cell->IsNowItemBrust() && cell->Holds(ItemType::Normal) && cell->IsPanelDestory() &&
           !cell->m_IsConveyerBeltBoard;
}

// Lists pairs, not cells: a plain cell between two ice creams appears twice and is twice as likely
// to be drawn as one beside a single ice cream.
std::vector<Candidate> FindCandidates(const Board::List& cells) {
    std::vector<Candidate> candidates;
    for (const Board* cell : cells) {
        if (cell->IsPanelCage()) continue;
        for (Panel* panel : cell->m_ListPanel) {
            const PanelType type = panel->m_PanelType;
            if (type != PanelType::IceCream_Block && type != PanelType::IceCream_Creator) continue;
            for (Board* neighbour : cell->Sides()) {
                if (CanTakeIceCream(neighbour)) candidates.push_back({neighbour, panel});
            }
        }
    }
    return candidates;
}

}  // namespace

void IceCreamStep::Step_Init() {
    IceCream_Interval = IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
    if (IsDue()) {
        IceCream_Interval = IceCreamCreator_Interval = 0;
        Spread();
    }
    MatchMgr.SetStep(StepType::ConveyerBelt);
}

bool IceCreamStep::IsDue() {
    const bool blocks = IceCreamPanel::m_Count > 0, creators = IceCreamCreatorPanel::m_Count > 0;
    if (!blocks && !creators) return false;
    if (IceCreamPanel::m_IceCreamBrust) {
        // Clears the flag as well as both counters, so one hit costs the progress made so far and
        // this move is not counted.
        Step_Init();
        return false;
    }
    // Each bool adds 0 or 1, so a counter stands still while its kind is absent. Either limit is
    // enough: with limits of 3 and 2 and both kinds present, the second move is due, and the
    // source may still be a block.
    IceCream_Interval += blocks;
    IceCreamCreator_Interval += creators;
    return IceCream_Interval >= MatchMgr.m_CSD.IceCream_Interval ||
           IceCreamCreator_Interval >= MatchMgr.m_CSD.IceCreamCreator_Interval;
}

void IceCreamStep::Spread() {
    const std::vector<Candidate> candidates = FindCandidates(MatchMgr.m_ListBoard);
    if (candidates.empty()) return;
    const auto [cell, source] = candidates[Random::Int(0, static_cast<int>(candidates.size()))];
    const bool fromCreator = source->m_PanelType == PanelType::IceCream_Creator;
    if (fromCreator) static_cast<IceCreamCreatorPanel*>(source)->CreateAnimation();
    // A copy is as strong as its source: a block with Defence 3 makes another of 3 and adds 3 to
    // the mission count, while a creator's ice cream starts at 1.
    const int defence = fromCreator ? 1 : source->Defence;
    if (defence <= 0) LogError("이게머지? defence가 0인 아이스크림을 복사???");

    cell->ItemDestroy();
    cell->GenPanel(PanelType::IceCream_Block, defence, 0);
    // Takes the panel just generated to be the last in the list.
    SceneObject& block = cell->m_ListPanel.back()->Object();
    block.SetLocalScale(kSproutScale);
    TweenScale(block, 1, kGrowTime).SetEase(Ease::OutBack);
    MissionMgr.MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, defence);
    PlayEffect("icecream_grows");
}

}  // namespace crumbtrail
