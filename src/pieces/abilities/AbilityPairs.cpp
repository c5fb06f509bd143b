// Lines, crosses and bombs swapped with each other.
#include <array>

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/abilities/AbilityParts.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/LineEffect.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

using namespace abilities;
using enum SQR_DIR;

/// Three big shots side by side: the way they go, and the neighbours of the centre that they start from.
struct Volley {
    SQR_DIR way;
    std::array<SQR_DIR, 3> starts;
};
using Volleys = std::array<Volley, 4>;

// LEFT starts a shot in three of the volleys, and so do the other straight neighbours, which is
// how the corners are reached. Around a centre at (4, 4) the lanes are columns 3 to 5 and rows 3
// to 5, without the centre itself.
constexpr Volleys kStraightVolleys{{{TOP, {LEFT, TOP, RIGHT}},
                                    {BOTTOM, {LEFT, BOTTOM, RIGHT}},
                                    {RIGHT, {TOP, RIGHT, BOTTOM}},
                                    {LEFT, {TOP, LEFT, BOTTOM}}}};
// The middle lane starts at the corner neighbour and the outer two at the straight ones, giving
// three parallel diagonals each way.
constexpr Volleys kDiagonalVolleys{{{TOPRIGHT, {TOP, RIGHT, TOPRIGHT}},
                                    {BOTTOMLEFT, {BOTTOM, LEFT, BOTTOMLEFT}},
                                    {TOPLEFT, {TOP, LEFT, TOPLEFT}},
                                    {BOTTOMRIGHT, {BOTTOM, RIGHT, BOTTOMRIGHT}}}};

}  // namespace

void AbilityManager::Ability_LineLine() {
    StartRoutine(Co_Ability_LineLine());
}

// Everything before the wait runs inside `Ability_LineLine`. The colour is read before `Spend`,
// after which B may be gone. Nothing follows the wait, but `co_await` is what makes this function
// a coroutine.
Routine AbilityManager::Co_Ability_LineLine() {
    const SwapPair pair;
    const ColorType color = pair.b->m_Color;
    Spend(pair.a);
    Spend(pair.b);
    Ability_LineX(pair.cellB, color);
    Ability_LineY(pair.cellB, color);
    co_await NextFrame{};
}

void AbilityManager::Ability_CrossLine() {
    StartRoutine(Co_Ability_CrossLine());
}

// `Ability_LineLine` spends both pieces before it returns, so the colour is read first and nothing
// is spent again here.
Routine AbilityManager::Co_Ability_CrossLine() {
    const SwapPair pair;
    const ColorType color = pair.b->m_Color;
    Ability_LineLine();
    Ability_Cross(pair.cellB, color);
    co_await NextFrame{};
}

void AbilityManager::Ability_BombLine(ColorType color, Action complete) {
    StartRoutine(Co_Ability_BombLine(color, std::move(complete)));
}

// Without a wait of its own this is an ordinary function that hands back the routine of
// `Co_BigShots`.
Routine AbilityManager::Co_Ability_BombLine(ColorType color, Action complete) {
    return Co_BigShots(color, false, std::move(complete));
}

void AbilityManager::Ability_BombCross(ColorType color, Action complete) {
    StartRoutine(Co_Ability_BombCross(color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombCross(ColorType color, Action complete) {
    return Co_BigShots(color, true, std::move(complete));
}

// Counted from the start, the charge effect appears at 0.1 seconds, the shots leave at 1.2 and
// `SpecialEffect` is cleared at 1.5, whether or not the shots have reached the edge.
Routine AbilityManager::Co_BigShots(ColorType color, bool cross, Action complete) {
    constexpr float kLeadIn = 0.1f, kCharge = 1.1f, kHeadStart = 0.3f;
    const SwapPair pair;
    const Vec3 centre = pair.cellB->GetBoardPos();
    m_MatchMgr->SpecialEffect = true;
    co_await Seconds{kLeadIn};

    PlayEffect("line_ready");
    LineEffect* effect = m_EffectMgr->GetLineEffect();
    effect->CombineBrust_Sprite1(centre, color, cross);
    co_await Seconds{kCharge};

    effect->LineShotBigEffect(centre, color, cross ? LineType::CrossRT : LineType::LineX);
    effect->LineShotBigEffect(centre, color, cross ? LineType::CrossLT : LineType::LineY);
    if (cross) PlayEffect("bigshot");
    Spend(pair.a);
    Spend(pair.b);
    // Comes once both pieces are spent and before the first shot, so whoever waits for it does not
    // wait for the shots.
    complete();
    // Starts twelve shots that run side by side. Near the edge a neighbour can be missing; its
    // shot then starts from null, which `BigShot_Dir` accepts.
    for (const Volley& volley : cross ? kDiagonalVolleys : kStraightVolleys) {
        for (SQR_DIR start : volley.starts)
            StartRoutine(
                BigShot_Dir((*pair.cellB)[start], volley.way, pair.cellB->m_IsJamBoard, ItemType::Bomb));
    }
    co_await Seconds{kHeadStart};
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_BombBomb(Board* /*board*/, int range, Action complete) {
    StartRoutine(Co_Ability_BombBomb(range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombBomb(int range, Action complete) {
    constexpr float kRingPause = 0.1f;
    const SwapPair pair;
    PlayEffect("rainbow_rainbow");
    BringForward(*pair.a.Get(), 1);
    // Must come before `Co_Swell`, whose growth is itself a tween on this object.
    KillTweens(pair.a->Object());
    co_await NextFrame{};
    co_await Co_Swell(pair.a, pair.cellB);

    PlayEffect("bomb");
    Spend(pair.b);
    complete();
    // With a range of 3 the rings are hit 0, 0.1 and 0.2 seconds after the completion.
    co_await HitRings(pair.cellB, range, ItemType::None, kRingPause);
}

// Takes 0.9 seconds: growth from 0, the flash at 0.3, the blast effect at 0.6 and a last step for
// it to show.
Routine AbilityManager::Co_Swell(ItemRef piece, Board* blast) {
    constexpr float kStep = 0.3f, kSize = 2.5f;
    if (piece) TweenScale(piece->Object(), kSize, kStep);
    co_await Seconds{kStep};
    Flash(piece);
    co_await Seconds{kStep};
    m_EffectMgr->BombBigEffect(blast->GetBoardPos());
    co_await Seconds{kStep};
}

}  // namespace crumbtrail
