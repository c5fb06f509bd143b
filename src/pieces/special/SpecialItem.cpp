/*
 * Gives the pieces with an ability a delayed completion and a report of the pair they were swapped
 * in.
 */
#include "pieces/special/SpecialItem.h"

namespace crumbtrail {
namespace {

// Both parameters are taken by value, so the coroutine holds its own action across the wait.
Routine CallAfter(float seconds, Action call) {
    co_await Seconds{seconds};
    call();
}

/// A partner's place among line, cross, bomb and rainbow, or -1.
int RankOf(ItemType partner) {
    switch (partner) {
        case ItemType::Line_X:
        case ItemType::Line_Y: return 0;
        case ItemType::Line_C: return 1;
        case ItemType::Bomb: return 2;
        case ItemType::Rainbow: return 3;
        default: return -1;
    }
}

}  // namespace

bool SpecialItem::IsPlainPartner(ItemType partner) {
    using enum ItemType;
    return partner == Normal || partner == JellyBear || partner == TimeBomb || partner == Mystery ||
           partner == Chameleon || partner == JellyMon || partner == Key;
}

void SpecialItem::CompleteLater(float seconds, Action complete) {
    StartRoutine(CallAfter(seconds, std::move(complete)));
}

void SpecialItem::ReportWithPair(MissionKind own, std::initializer_list<MissionKind> pairs) {
    Report(MissionType::OrderS, own);
    const int rank = RankOf(m_Conbinetype);
    // A cross lists two pairs: a line partner has rank 0 and reports the first, while a bomb has
    // rank 2 and reports none.
    if (rank >= 0 && rank < std::ssize(pairs)) Report(MissionType::OrderS, pairs.begin()[rank]);
}

}  // namespace crumbtrail
