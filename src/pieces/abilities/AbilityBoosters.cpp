// The abilities that no swap starts: the boosters, the cake and the jelly monster.
#include "engine/match/MatchManager.h"
#include "engine/panels/bodies/CakePanel.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/abilities/AbilityParts.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

using namespace abilities;

// Hits the one cell and calls no callback. The shake is a routine of its own and goes on for its
// six frames after this one has ended.
Routine AbilityManager::Hammer(Board* board, Action /*complete*/) {
    PlayEffect("bomb");
    StartRoutine(Co_Shake(kLightShake));
    PlainHit(board);
    co_await NextFrame{};
}

// The centre needs its own PlainHit, because both line abilities start their shots at the
// neighbouring cells.
Routine AbilityManager::CrossBomb(Board* board, Action /*complete*/) {
    PlayEffect("bomb2");
    StartRoutine(Co_Shake(kHardShake));
    PlainHit(board);
    Ability_LineX(board, ColorType::None);
    Ability_LineY(board, ColorType::None);
    co_await NextFrame{};
}

Routine AbilityManager::ColorThunder(Board* board, Action complete) {
    // On the manager, so that it counts as under way and outlives whoever started it.
    const RoutineHandle thunder = StartRoutine(Co_Thunder(board, std::move(complete)));
    co_await thunder;
}

// Creates a temporary rainbow at the cell to fire the beams, and removes it at the end. The cell
// must hold a piece, since that piece's colour picks the targets. The false argument means that
// cells already bursting are fired at too.
Routine AbilityManager::Co_Thunder(Board* board, Action complete) {
    m_EffectMgr->CashItemEffect(board->GetBoardPos());
    const ItemRef rainbow = board->CreateItem(ItemType::Rainbow, ColorType::None);
    co_await Co_FireAtColor(rainbow, board, board->m_Item->m_Color, false);
    if (complete) complete();
    if (rainbow) rainbow->Destroy();
}

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
    StartRoutine(Co_Ability_CakePanel(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Board* board, Action complete) {
    constexpr float kFuse = 0.3f, kRingPause = 0.15f;
    // Two fewer than the board size is enough to reach the far edge from a 2x2 block in a corner:
    // with a size of 9, seven rows remain beyond the block.
    constexpr int kRings = kBoardSize - 2;
    m_MatchMgr->SpecialEffect = true;
    m_EffectMgr->BombBigEffect(board->GetBoardPos() + Vec3{kCellSize / 2, -kCellSize / 2, 0});
    co_await Seconds{kFuse};

    complete();
    // The flag is static, so it holds for every cake panel at once. It stays up through all rings
    // and the pause after the last one.
    CakePanel::IsCakeAbility = true;
    for (int ring = 1; ring <= kRings; ++ring) {
        Board::List cells = board->GetBoardAround2X2(ring, true);
        // Cells that belong to a cake are dropped from the ring, so the blast does not hit a cake.
        std::erase_if(cells, [](const Board* cell) { return cell->m_IsCakeBoard; });
        HitAll(cells, board, ItemType::None);
        co_await Seconds{kRingPause};
    }
    CakePanel::IsCakeAbility = false;
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_JellyMon(Board* board, int range, Action complete) {
    StartRoutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, Action complete) {
    m_MatchMgr->SpecialEffect = true;
    m_EffectMgr->SmokeEffect(board->GetBoardPos());
    StartRoutine(Co_Shake(kHardShake));
    PlayEffect("bomb");

    const bool sparesCentre = board->IsItemHaveNextItem();
    // A piece with a next item is not hit, so its callback can run at once. Otherwise the centre
    // is hit here and the callback waits until that burst is over; either way it runs once.
    if (sparesCentre) {
        complete();
    } else {
        RangeHit(board, ItemType::None);
    }
    // There is no pause between these rings, unlike the cake's, so they are all hit in the same
    // frame.
    for (int ring = 1; ring <= range; ++ring)
        HitAll(board->GetBoardAround(ring, true), board, ItemType::None);
    if (!sparesCentre) {
        while (board->m_ItemBrusting) co_await NextFrame{};
        complete();
    }

    // The jump began with a touch, outside the turn.
    if (m_MatchMgr->m_StepType != StepType::Matching) m_MatchMgr->SetStep(StepType::Matching);
    m_MatchMgr->SpecialEffect = false;
}

}  // namespace crumbtrail
