// The rainbow and the ghost, which reach across the whole board.
#include <algorithm>

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/abilities/AbilityParts.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/special/GhostItem.h"
#include "pieces/special/RainbowItem.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

using namespace abilities;

constexpr float kBeamTime = 0.5f;

/// The piece as what it is known to be, or null once it is gone.
template <typename T>
T* As(const ItemRef& piece) {
    // The cast is unchecked, so the caller must know the class. A piece that is gone gives null,
    // which stays null through the cast.
    return static_cast<T*>(piece.Get());
}

/// The rainbow jumps forward and turns faster and faster.
Routine SpinUp(ItemRef rainbow) {
    constexpr float kStep = 0.02f, kTime = 30 * kStep;
    BringForward(*rainbow.Get(), 2);
    // They overlap and the latest that still runs counts, which makes a bounce.
    for (const auto& [size, time] : {std::pair{2.5f, 0.3f}, {1, 0.1f}, {3, 0.1f}, {2.5f, 0.1f}})
        TweenScale(rainbow->Object(), size, time);
    As<RainbowItem>(rainbow)->SetGlittering(false);
    PlayEffect("line_ready");
    // Runs for 30 steps of 0.02, or 0.6 seconds, and stops early if the rainbow goes. The
    // tolerance keeps a rounded sum just short of the end from adding one more frame.
    for (float time = 0; rainbow && time < kTime - Time::kTolerance; time += Time::Delta()) {
        // The spin goes up by 2 per step through odd numbers: 1 at the start, 5 at 0.05 seconds
        // (step 2) and 31 at 0.31 (step 15).
        As<RainbowItem>(rainbow)->SetSpin(2 * std::floor(time / kStep) + 1);
        co_await NextFrame{};
    }
}

// Undoes the glitter and spin settings of SpinUp once the piece has shrunk to nothing. The
// reference is tested again after the wait, as the piece may go during those 0.4 seconds.
Routine ShrinkAway(ItemRef rainbow) {
    constexpr float kStep = 0.2f;
    if (!rainbow) co_return;
    SceneObject& piece = rainbow->Object();
    Sequence(piece).Append(TweenScale(piece, 3, kStep)).Append(TweenScale(piece, 0, kStep));
    co_await Seconds{2 * kStep};
    if (!rainbow) co_return;
    As<RainbowItem>(rainbow)->SetGlittering(true);
    As<RainbowItem>(rainbow)->SetSpin(1);
}

bool MayBecome(const Board& cell, ItemType type, ColorType color) {
    if (!cell.m_Item || cell.m_ItemBrusting || cell.m_Item->m_Color != color) return false;
    // Line_X stands for both straight lines, so a Line_Y of the colour qualifies as well. A piece
    // that is already of the wanted kind is accepted and joins the later burst.
    return cell.Holds(ItemType::Normal) || cell.Holds(type) ||
           (type == ItemType::Line_X && cell.Holds(ItemType::Line_Y));
}

/// Up to three plain pieces.
std::vector<ItemRef> ChooseVictims(const Board::List& cells) {
    constexpr std::size_t kCount = 3;
    std::vector<Item*> plain, chosen;
    for (Board* cell : cells) {
        if (cell->Holds(ItemType::Normal)) plain.push_back(cell->m_Item);
    }
    if (plain.size() <= kCount) chosen = plain;
    // With three plain pieces or fewer, all were taken above and this loop does not run. With
    // more, it draws again whenever a piece comes up twice, and it can end because more than three
    // different ones exist.
    while (chosen.size() < std::min(kCount, plain.size())) {
        Item* piece = plain[Random::Int(0, static_cast<int>(plain.size()))];
        if (std::ranges::count(chosen, piece) == 0) chosen.push_back(piece);
    }
    return {chosen.begin(), chosen.end()};
}

}  // namespace

// Fires at a random colour from the list of appearing colours, which must not be empty.
void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    const std::vector<ColorType>& colors = m_MatchMgr->m_AppearColor;
    const ColorType color = colors[Random::Int(0, static_cast<int>(colors.size()))];
    StartRoutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

// Takes the colour from the other piece of the swap, before the routine starts.
void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
    const ColorType color = SwapPair().Other(board)->m_Item->m_Color;
    StartRoutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, Action complete) {
    co_await Co_FireAtColor(board->m_Item, board, color, true);
    complete();
}

// Fires one beam after another, each matching cell costing 0.05 seconds, so ten cells take half a
// second. A burst is delayed by 0.8 seconds, which leaves the 0.5-second beam time to finish
// first. After the last hit come 0.05 and 0.85 seconds, so its delay too has run out before the
// rainbow shrinks.
Routine AbilityManager::Co_FireAtColor(ItemRef rainbow, Board* board, ColorType color, bool skipBursting) {
    constexpr float kBurstDelay = 0.8f, kBetweenBeams = 0.05f, kJamDelay = 0.15f, kEffectTime = 0.85f;
    co_await SpinUp(rainbow);
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        // The piece is read anew for each cell because the board can change during the waits. If
        // the rainbow itself is gone, the remaining cells are passed over without a wait.
        Item* target = cell->m_Item;
        if (!rainbow || !target || target->m_Color != color || (skipBursting && cell->m_ItemBrusting))
            continue;
        PlainHit(cell, kBurstDelay);
        PlayEffect("lightning");
        m_EffectMgr->RainbowEffect(rainbow->Object(), target, kBeamTime);
        co_await Seconds{kBetweenBeams};
        if (board->m_IsJamBoard) cell->JamPanelCreate(kJamDelay);
    }
    co_await Seconds{kEffectTime};
    co_await ShrinkAway(rainbow);
}

void AbilityManager::Ability_RainbowButterfly(Board* board) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly));
}

void AbilityManager::Ability_RainbowLine(Board* board) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X));
}

void AbilityManager::Ability_RainbowCross(Board* board) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C));
}

void AbilityManager::Ability_RainbowBomb(Board* board) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb));
}

// Works in two passes: first every fitting cell is changed, one at a time, and only then are the
// new pieces hit. The references let the second pass skip pieces that went in between.
Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type) {
    constexpr float kBetweenChanges = 0.07f, kSwollen = 1.3f, kBeat = 0.4f, kHold = 0.6f,
                    kBetweenBursts = 0.05f;
    const SwapPair pair;
    const ColorType color = pair.Other(board)->m_Item->m_Color;
    m_MatchMgr->SpecialEffect = true;

    std::vector<ItemRef> changed;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!MayBecome(*cell, type, color)) continue;
        PlayEffect("tm");
        // One of two equally likely draws turns the piece upright, so about half of the lines
        // become Line_Y.
        const bool upright = type == ItemType::Line_X && Random::Int(0, 2) == 0;
        changed.emplace_back(cell->GenItem(upright ? ItemType::Line_Y : type, color));
        m_EffectMgr->ItemChangeEffect(cell->GetBoardPos());
        if (pair.cellB->m_IsJamBoard) cell->JamPanelCreate(0);
        co_await Seconds{kBetweenChanges};
    }
    for (const ItemRef& piece : changed) {
        // Two loops of 0.4 seconds make 0.8, longer than the hold of 0.6. The swelling is
        // therefore still running when the bursts are set, which is why the tweens are killed and
        // the size reset below.
        if (piece) TweenScale(piece->Object(), kSwollen, kBeat).SetLoops(2, LoopStyle::Yoyo);
    }
    co_await Seconds{kHold};

    float delay = 0;
    for (const ItemRef& piece : changed) {
        if (piece) {
            KillTweens(piece->Object());
            piece->Object().SetLocalScale(1);  // One in a cage stays on the board.
            PlainHit(piece->m_Board, delay);
        }
        // The delay also grows for a piece that has gone, so the others keep their beat: the first
        // goes at 0, the third at 0.1 seconds.
        delay += kBetweenBursts;
    }
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_RainbowRainbow(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Board* board, Action complete) {
    constexpr float kRingPause = 0.1f;
    const SwapPair pair;
    Board* other = pair.Other(board);
    // Held by reference before the swelling starts, so that Spend later gets this piece whatever
    // the cell holds by then.
    const ItemRef partner = other->m_Item;
    m_MatchMgr->SpecialEffect = true;
    PlayEffect("rainbow_rainbow");
    BringForward(*pair.a.Get(), 1);
    co_await Co_Swell(pair.a, other);

    m_EffectMgr->RainbowX2Effect(other->GetBoardPos());
    if (complete) complete();
    Spend(partner);
    // One ring fewer than the board size covers the whole board even from a corner: with a size of
    // 9, the far corner lies in ring 8.
    co_await HitRings(pair.cellB, kBoardSize - 1, ItemType::None, kRingPause);
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_Ghost(Board* board, Action complete, bool iscombine) {
    StartRoutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

Routine AbilityManager::Co_Ability_Ghost(Board* board, Action complete, bool iscombine) {
    constexpr float kWake = 0.19f, kCast = 1.11f, kBetweenBeams = 0.1f, kLinger = 1;
    // The ghost is held by reference over all the waits, and each later use of it tests whether it
    // is still there.
    const ItemRef ghost = board->m_Item;
    m_MatchMgr->SpecialEffect = true;
    if (iscombine) ComboHit(SwapPair().Other(board));
    As<GhostItem>(ghost)->SetBrustSprite();
    if (m_MatchMgr->FocusContainsItem<GhostItem>()) m_MatchMgr->FocusInit();
    BringForward(*ghost.Get(), 2.5f);
    TweenScale(ghost->Object(), 2, 0.3f);
    co_await Seconds{kWake};

    if (ghost) {
        As<GhostItem>(ghost)->StartSound();
        As<GhostItem>(ghost)->Animation_play();
    }
    co_await Seconds{kCast};

    // Victims are chosen only after the wake and cast times, 1.3 seconds in all, so the choice
    // reflects the board as it is then. Any of them may still go before its beam, hence the test
    // in the loop.
    const std::vector<ItemRef> victims = ChooseVictims(m_MatchMgr->m_ListBoard);
    for (const ItemRef& victim : victims) {
        if (ghost && victim) {
            if (board->m_IsJamBoard) victim->m_Board->JamPanelCreate(0);
            PlayEffect("lightning");
            m_EffectMgr->OwlEffect(ghost->Object(), victim->m_Board, kBeamTime);
        }
        // The wait runs even for a victim that was skipped, so the pace does not depend on what
        // has gone.
        co_await Seconds{kBetweenBeams};
    }
    co_await Seconds{kLinger};

    if (complete) complete();
    if (ghost) As<GhostItem>(ghost)->InitSprite();
    m_MatchMgr->SpecialEffect = false;
}

}  // namespace crumbtrail
