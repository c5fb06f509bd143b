// From the player's drag to the matching step.

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/steps/BaseStep.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/ItemManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/scene/Time.h"

namespace crumbtrail {
namespace {

// Turns a drag of one piece onto another into a combination, an exchange or a refused move.
// Co_Switching chooses: if either piece accepts the other they combine, otherwise they trade cells
// and the result is searched for matches. Both accepted outcomes go through ApplyAcceptedMove and
// then to the matching step. A refused exchange slides back and costs no move.
constexpr float kStartSpeed = 7;
/// How quickly each kind of slide speeds up.
constexpr float kCombineGain = 1, kExchangeGain = 2, kSwapBackGain = 10;
/// The dragged piece passes in front of the other, and both in front of the rest.
constexpr Vec3 kLiftA{0, 0, -0.3f}, kLiftB{0, 0, -0.2f};
constexpr float kPartnerDepth = 0.1f;

/// One piece's part in a slide.
struct Path {
    Item* item;
    Vec3 from, to;
    bool swollen = false;  ///< It starts large and shrinks to its size on the way.
};

/// Moves one or two pieces, faster and faster.
Routine Slide(float gain, Path first, Path second) {
    const double start = Time::Now();
    float speed = kStartSpeed;
    for (float progress = 0; progress < 1;) {
        const auto elapsed = static_cast<float>(Time::Now() - start);
        speed += gain * elapsed;
        // The speed never falls below 7, so a slide is over after about 1/7 of a second at most.
        // The cap at 1 makes the pieces end exactly on their targets.
        progress = std::min(elapsed * speed, 1.f);
        for (const Path* path : {&first, &second}) {
            if (!path->item) continue;
            path->item->Object().SetPosition(glm::mix(path->from, path->to, progress));
            if (path->swollen) path->item->Object().SetLocalScale(1.5f - 0.5f * progress);
        }
        co_await EndOfFrame{};
    }
}

}  // namespace

void MatchManager::Switching(Item* a, Item* b) {
    StartRoutine(Co_Switching(a, b));
}

Routine MatchManager::Co_Switching(Item* a, Item* b) {
    // Tested before anything changes, so a drag refused here leaves nothing to undo.
    if (!a->m_Board->IsNowItemSwitch() || !b->m_Board->IsNowItemSwitch()) co_return;
    m_MoveInFlight = true;
    PlayEffect("blockchange");
    EffectManager::Instance->SwitchEffect(a->Object().Position());
    EffectManager::Instance->SwitchEffect(b->Object().Position());

    // The dragged piece is asked first; if both would accept, it is the one that takes the other
    // in.
    const bool aAccepts = a->CheckCombine(b->m_ItemType);
    if (aAccepts || b->CheckCombine(a->m_ItemType)) {
        co_await Co_Combine(a, b, aAccepts);
    } else {
        co_await Co_Exchange(a, b);
    }
}

Routine MatchManager::Co_Combine(Item* a, Item* b, bool aAccepts) {
    const Vec3 placeA = a->m_Board->GetBoardPos(), placeB = b->m_Board->GetBoardPos();
    // The accepting piece ends up in front. The dragged one arrives at the cell's own depth, so
    // its partner waits 0.1 behind that, or 0.1 before it when the partner accepts.
    b->Object().SetPosition(placeB + Vec3{0, 0, aAccepts ? kPartnerDepth : -kPartnerDepth});
    const Path path{a, placeA + kLiftA, placeB, true}, none{};
    co_await Slide(kCombineGain, path, none);
    if (a->m_ItemType == ItemType::JellyMon) a->Object().SetPosition(placeA);

    // The pulse would otherwise be stopped a frame into the combination, and reset its pieces' scale.
    HintInit();
    (aAccepts ? a : b)->m_Board->CombineBrust((aAccepts ? b : a)->m_ItemType);
    a->m_BrustEffect = a->m_BrustArround = false;
    ApplyAcceptedMove();
    ComboPlus(false);
    SetStep(StepType::Matching);
}

Routine MatchManager::Co_Exchange(Item* a, Item* b) {
    Board& cellA = *a->m_Board;
    Board& cellB = *b->m_Board;
    const Vec3 placeA = cellA.GetBoardPos(), placeB = cellB.GetBoardPos();
    // The cells trade pieces before the slide so that the search sees the new layout. The pieces'
    // own m_Board must wait for the outcome.
    std::swap(cellA.m_Item, cellB.m_Item);
    const bool accepted = !cellA.FindMatchesAround(2).empty() || !cellB.FindMatchesAround(2).empty();
    const Path thereA{a, placeA + kLiftA, placeB, true}, thereB{b, placeB + kLiftB, placeA};
    co_await Slide(kExchangeGain, thereA, thereB);

    if (accepted) {
        // Only now does the trade become complete on both sides. A refused move never gets here,
        // so swapping the cells' pieces back is enough to undo it.
        std::swap(a->m_Board, b->m_Board);
        cellA.m_MatchingCheck = cellB.m_MatchingCheck = true;
        ApplyAcceptedMove();
        co_return SetStep(StepType::Matching);
    }
    PlayEffect("popup");
    std::swap(cellA.m_Item, cellB.m_Item);
    const Path backA{a, placeB + kLiftA, placeA}, backB{b, placeA + kLiftB, placeB};
    co_await Slide(kSwapBackGain, backA, backB);
    // Cleared here only for a refused move; an accepted one goes on into the matching step with
    // the flag still set.
    m_MoveInFlight = false;
}

// Holds what one accepted move costs and sets going, so each path must call it exactly once.
void MatchManager::ApplyAcceptedMove() {
    MissionManager::Instance->MoveLimitApply();
    MissionManager::Instance->MissionInterval();
    ItemManager& items = *ItemManager::Instance;
    items.Donut_IntervalApply();
    items.Spiral_IntervalApply();
    items.TimeBomb_IntervalApply();
    items.Mystery_IntervalApply();
    items.Chameleon_IntervalApply();
    items.Key_IntervalApply();
    SwitchingApply->Raise();
    BaseStep::isItemStep = true;
}

}  // namespace crumbtrail
