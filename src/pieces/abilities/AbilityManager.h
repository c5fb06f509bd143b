#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/stage/StageEnums.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class Board;
class CakePanel;
class EffectManager;
class Item;
class ItemRef;
class MatchManager;
enum class SQR_DIR;

/// Runs every ability: those of the special pieces, of their combinations, of the boosters, the cake and the
/// jelly monster. An ability runs up to its first wait inside the call that starts it, hits cells through
/// `Board::Brust`, and calls the completion it was given exactly once. Combinations take their two cells from
/// the last swap.
class AbilityManager : public Component {
public:
    static inline SceneStatic<AbilityManager*> Instance;
    /// Seconds between two cells of a line shot.
    static constexpr float SerialBrustDelay = 0.08f;

    /// Whether hits may still come. A shot that crosses a hole leaves the board looking settled, so the turn
    /// asks this as well.
    bool IsAbilityUnderWay() const { return HasRoutines(); }
    /// Drops whatever is under way, for the start of a stage.
    void Reset();

    // Single pieces.
    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    void Ability_Cross(Board* board, ColorType color);
    void Ability_Bomb(Board* board, Item* item, int range, Action complete);
    void Ability_BonusCross(Board* board);
    void Ability_BonusBomb(Board* board, int range);
    /// `combine` is the piece whose ability the butterfly carries to its target.
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine);

    // Pairs.
    void Ability_ButterflyButterfly(Board* bd, ColorType color);
    void Ability_LineXButterfly();
    void Ability_LineYButterfly();
    void Ability_CrossButterfly();
    void Ability_BombButterfly(Board* board);
    void Ability_LineLine();
    void Ability_CrossLine();
    void Ability_BombLine(ColorType color, Action complete);
    void Ability_BombCross(ColorType color, Action complete);
    void Ability_BombBomb(Board* board, int range, Action complete);

    // The rainbow and the ghost; `board` is that piece's cell.
    void Ability_Rainbow(Board* board, Action complete);
    void Ability_RainbowNormal(Board* board, Action complete);
    void Ability_RainbowButterfly(Board* board);
    void Ability_RainbowLine(Board* board);
    void Ability_RainbowCross(Board* board);
    void Ability_RainbowBomb(Board* board);
    void Ability_RainbowRainbow(Board* board, Action complete);
    void Ability_Ghost(Board* board, Action complete, bool iscombine);

    // Boosters, for the caller to start on a cell with a piece. Only the thunder calls its completion.
    Routine Hammer(Board* board, Action complete);
    Routine CrossBomb(Board* board, Action complete);
    Routine ColorThunder(Board* board, Action complete);

    /// `board` is the cake's top-left quarter.
    void Ability_CakePanel(Board* board, Action complete);
    /// `board` is where the monster lands.
    void Ability_JellyMon(Board* board, int range, Action complete);

    /// The cell that serves the goals best for a butterfly to hit, or null.
    Board* GetFlyTargetBoard(bool isJam) const;
    /// Appends the cells whose hit serves a goal of that kind.
    void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) const;
    /// Appends the quarters of a cake that are not yet eaten.
    static void GetRemainCakeBoard(const CakePanel* CakePanel_A, std::vector<Board*>& list);

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    /// Extra seconds before the bonus cross reaches its neighbours.
    float BC_adddelay = 0.03f;

private:
    // Shots and single pieces (AbilityManager.cpp).
    /// Hits cell after cell from `board`, which may be null, to the edge. Spirals and item trees stop it.
    /// `brustTime` is the time between two cells: below 0 the usual one, 0 a frame.
    static Routine Shot_Dir(Board* board, SQR_DIR dir, bool jam, float brustTime, ItemType type);
    /// The same with a shorter first step.
    static Routine BigShot_Dir(Board* board, SQR_DIR dir, bool jam, ItemType type);
    void ShootOutwards(Board* board, std::initializer_list<SQR_DIR> dirs, ItemType type);
    Routine Co_Shake(float power);
    Routine Co_Ability_LineX(Board* board, ColorType color);
    Routine Co_Ability_LineY(Board* board, ColorType color);
    Routine Co_Ability_Cross(Board* board, ColorType color);
    Routine Co_Ability_BonusCross(Board* board);
    Routine Co_Ability_Bomb(Board* board, ItemRef item, int range, Action complete);
    Routine Co_Ability_BonusBomb(Board* board);
    void Flash(ItemRef item);

    // Butterflies (AbilityButterfly.cpp).
    Routine Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    void Land(ItemRef flyer, Board* from, Board* target, ColorType color, ItemType combine);
    void CarryPartner(ItemType kind);

    // Pairs (AbilityPairs.cpp).
    Routine Co_Ability_LineLine();
    Routine Co_Ability_CrossLine();
    Routine Co_Ability_BombLine(ColorType color, Action complete);
    Routine Co_Ability_BombCross(ColorType color, Action complete);
    Routine Co_BigShots(ColorType color, bool cross, Action complete);
    Routine Co_Ability_BombBomb(int range, Action complete);
    /// The dragged piece grows and flashes, and the big blast gathers at `blast`.
    Routine Co_Swell(ItemRef piece, Board* blast);

    // Colours (AbilityColors.cpp).
    Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, Action complete);
    /// The rainbow spins up, fires at every piece of the colour and shrinks away.
    Routine Co_FireAtColor(ItemRef rainbow, Board* board, ColorType color, bool skipBursting);
    Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type);
    Routine Co_Ability_RainbowRainbow(Board* board, Action complete);
    Routine Co_Ability_Ghost(Board* board, Action complete, bool iscombine);

    // Boosters and blockers (AbilityBoosters.cpp).
    Routine Co_Thunder(Board* board, Action complete);
    Routine Co_Ability_CakePanel(Board* board, Action complete);
    Routine Co_Ability_JellyMon(Board* board, int range, Action complete);

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
};

}  // namespace crumbtrail
