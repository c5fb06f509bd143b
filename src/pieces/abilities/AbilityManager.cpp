/*
 * Runs the abilities of the line, crossing, bomb and bonus pieces as routines on the manager. A
 * public Ability method starts its coroutine and returns; the coroutine shows the effect and then
 * hits cells in lines or rings, spread over time. Lines and crossings share ShootOutwards and
 * Sweep, which carry the jam from cell to cell. OnFirstFrame must have run before an ability
 * starts, as it fetches the match and effect managers. Reset cuts all running abilities short.
 */
#include "pieces/abilities/AbilityManager.h"

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityParts.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/LineEffect.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

using namespace abilities;
using enum SQR_DIR;

// Any negative time makes Shot_Dir use SerialBrustDelay.
constexpr float kUsualPace = -1;
constexpr float kFuseStep = 0.3f;

/// A wait of 0 lasts until the next frame.
Routine Sweep(Board* cell, SQR_DIR dir, bool jam, ItemType type, float firstWait, float laterWait) {
    // A null start cell, as beside the edge of the board, ends the sweep before it hits anything.
    for (float wait = firstWait; cell; wait = laterWait) {
        RangeHit(cell, type);
        // The test comes after the hit, so a spiral or S_Tree panel that stops the sweep has been
        // hit itself, while the cells behind it are spared.
        if (cell->Holds(ItemType::Spiral) || cell->GetPanel(PanelType::S_Tree)) co_return;
        // The result feeds the next cell, so each cell decides whether the jam goes on.
        jam = cell->JamPanelCreateCountinue(jam);
        cell = (*cell)[dir];
        if (cell) co_await Seconds{wait};
    }
}

// Moves only the picture inside each piece, so the piece's own position, and any fall or flight
// acting on it, is left alone.
void OffsetPieces(const Board::List& cells, Vec2 offset) {
    for (Board* cell : cells) {
        if (cell->m_Item) cell->m_Item->m_SpriteRender->Object().SetLocalPosition({offset, 0});
    }
}

}  // namespace

void AbilityManager::OnFirstFrame() {
    m_MatchMgr = MatchManager::Instance;
    m_EffectMgr = EffectManager::Instance;
}

// A stopped routine never reaches its last lines, so SpecialEffect has to be lowered here or it
// would stay up.
void AbilityManager::Reset() {
    StopRoutines();
    KillTweens(Object());
    MatchManager::Instance->SpecialEffect = false;
}

Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, bool jam, float brustTime, ItemType type) {
    const float wait = brustTime < 0 ? SerialBrustDelay : brustTime;
    return Sweep(board, dir, jam, type, wait, wait);
}

Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam, ItemType type) {
    constexpr float kFirstStraight = 0.04f, kFirstDiagonal = 0.056f;
    // NONE has no next cell to step to, so it is turned into a null start. A diagonal step is
    // about 1.4 times as long as a straight one, and 0.04 times 1.4 gives the 0.056, which keeps
    // the first step at the same speed. The comparison relies on the straight directions coming
    // before the diagonal ones in SQR_DIR.
    return Sweep(dir == NONE ? nullptr : board, dir, jam, type,
                 dir <= RIGHT ? kFirstStraight : kFirstDiagonal, SerialBrustDelay);
}

// Starts at the neighbours, so hitting the centre is up to the caller.
void AbilityManager::ShootOutwards(Board* board, std::initializer_list<SQR_DIR> dirs, ItemType type) {
    PlayEffect("line");
    for (SQR_DIR dir : dirs)
        StartRoutine(Shot_Dir((*board)[dir], dir, board->m_IsJamBoard, kUsualPace, type));
}

Routine AbilityManager::Co_Shake(float power) {
    constexpr int kFrames = 6;
    constexpr float kLeast = 0.02f;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Each axis gets a random side and at least 0.02 of movement, so no frame stands still.
        // Offsets replace one another and do not add up; the zero offset after the loop puts the
        // pictures back.
        const Vec2 sign{Random::Int(0, 2) ? -1 : 1, Random::Int(0, 2) ? -1 : 1};
        const Vec2 size{Random::Float(kLeast, power), Random::Float(kLeast, power)};
        OffsetPieces(m_MatchMgr->m_ListBoard, sign * size);
        co_await NextFrame{};
    }
    OffsetPieces(m_MatchMgr->m_ListBoard, Vec2{0});
}

void AbilityManager::Flash(ItemRef item) {
    constexpr float kBrightness = 1, kTime = 0.5f;
    if (item) m_EffectMgr->SignEffect(item->m_SpriteRender, kBrightness, kTime);
}

void AbilityManager::Ability_LineX(Board* board, ColorType color) {
    StartRoutine(Co_Ability_LineX(board, color));
}

Routine AbilityManager::Co_Ability_LineX(Board* board, ColorType color) {
    m_EffectMgr->GetLineEffect()->LineXEffect(board->GetBoardPos(), color);
    ShootOutwards(board, {LEFT, RIGHT}, ItemType::Line_X);
    co_await NextFrame{};
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
    StartRoutine(Co_Ability_LineY(board, color));
}

Routine AbilityManager::Co_Ability_LineY(Board* board, ColorType color) {
    m_EffectMgr->GetLineEffect()->LineYEffect(board->GetBoardPos(), color);
    ShootOutwards(board, {TOP, BOTTOM}, ItemType::Line_Y);
    co_await NextFrame{};
}

void AbilityManager::Ability_Cross(Board* board, ColorType color) {
    StartRoutine(Co_Ability_Cross(board, color));
}

Routine AbilityManager::Co_Ability_Cross(Board* board, ColorType color) {
    m_EffectMgr->GetLineEffect()->LineCEffect(board->GetBoardPos(), color, false);
    ShootOutwards(board, {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}, ItemType::Line_C);
    co_await NextFrame{};
}

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Action complete) {
    StartRoutine(Co_Ability_Bomb(board, item, range, std::move(complete)));
}

// The colour is copied before the first wait because the item may go during the fuse. The effect
// starts after 0.3 seconds; the callback, shake and rings follow at 0.6.
Routine AbilityManager::Co_Ability_Bomb(Board* board, ItemRef item, int range, Action complete) {
    const ColorType color = item->m_Color;
    Flash(item);
    co_await Seconds{kFuseStep};
    m_EffectMgr->BombEffect(board->GetBoardPos(), color);
    co_await Seconds{kFuseStep};
    complete();
    StartRoutine(Co_Shake(kHardShake));
    PlayEffect("bomb");
    co_await HitRings(board, range, ItemType::Bomb, SerialBrustDelay);
}

void AbilityManager::Ability_BonusCross(Board* board) {
    StartRoutine(Co_Ability_BonusCross(board));
}

// Reaches one cell along each diagonal and no further, and the bonus piece's own cell is hit once
// per direction.
Routine AbilityManager::Co_Ability_BonusCross(Board* board) {
    m_EffectMgr->GetLineEffect()->LineCEffect(board->GetBoardPos(), board->m_Item->m_Color, true);
    PlayEffect("line");
    for (SQR_DIR dir : {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}) {
        RangeHit(board, ItemType::BonusCross);  // It is bursting, so this reaches its panels.
        if (Board* neighbour = (*board)[dir])
            neighbour->Brust(true, BC_adddelay + SerialBrustDelay, true, false, ItemType::BonusCross);
    }
    co_await NextFrame{};
}

void AbilityManager::Ability_BonusBomb(Board* board, int /*range*/) {
    StartRoutine(Co_Ability_BonusBomb(board));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board* board) {
    m_EffectMgr->BonusBombEffect(board->GetBoardPos(), ColorType::None);
    co_await Seconds{kFuseStep};
    StartRoutine(Co_Shake(kMediumShake));
    PlayEffect("bomb");
    // A side can be null, as at the edge of the board. The centre is not hit here.
    for (Board* side : board->Sides()) {
        if (side) RangeHit(side, ItemType::BonusBomb);
    }
}

}  // namespace crumbtrail
