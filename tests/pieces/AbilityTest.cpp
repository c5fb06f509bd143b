/*
 * Sets off special pieces, boosters and effects on small drawn boards and checks what is left. A
 * typical test builds a stage from rows of letters, puts special pieces or panels in it, starts it
 * with PlayPinned and triggers something through Hit or Use. It then waits, either until the board
 * settles or for a set time, and reads cells or a picture of the board. Pieces are pinned so that
 * gaps stay where they were made. Several tests also check that the pool got its effect objects
 * back.
 */
#include <gmock/gmock.h>

#include "pieces/SpecialsTest.h"
#include "pieces/abilities/AbilityManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {
namespace {

using enum ItemType;
using testing::ElementsAre;
using testing::IsEmpty;

class AbilityTest : public SpecialsTest {
protected:
    static AbilityManager& Abilities() { return *AbilityManager::Instance; }

    /// Starts a booster as the stage screen does.
    static void Use(Routine (AbilityManager::*booster)(Board*, Action), CellAt at, Action complete = {}) {
        // The booster comes in as a pointer to a member function, so one helper serves all
        // boosters that take a cell and a callback.
        Match().StartRoutine((Abilities().*booster)(&Cell(at), std::move(complete)));
        Match().SetStep(StepType::Matching);
    }
    static void Hit(CellAt at) { Use(&AbilityManager::Hammer, at); }

    // Unpins first because a loop may call this again while the pieces of its last stage are still
    // pinned. Pinning comes after Play, once the new board is there.
    void PlayPinned(const Stage& stage) {
        UnpinPieces();
        Play(stage);
        PinPieces();
    }

    /// Five by five in the top left corner, with room around its middle.
    const Rows kField{"RYGBP", "GBPRY", "PRYGB", "YGBPR", "BPRYG"};
};

// In the pictures a dot is an empty cell, and a cell is given as column, then row. Shapes are cut
// off at the edge: the bomb in the corner takes four cells where the one in the middle takes nine.
// Going by the pictures, BonusCross takes its diagonal neighbours and BonusBomb the four beside
// it.
TEST_F(AbilityTest, ASinglePieceClearsItsCells) {
    const struct {
        ItemType kind;
        CellAt at;
        Rows after;
    } cases[] = {
        {Line_X, {0, 1}, {"RYGBP", ".....", "PRYGB", "YGBPR", "BPRYG"}},
        {Line_Y, {2, 2}, {"RY.BP", "GB.RY", "PR.GB", "YG.PR", "BP.YG"}},
        {Line_C, {2, 1}, {"R.G.P", "GB.RY", "P.Y.B", ".GBP.", "BPRYG"}},
        {Bomb, {2, 2}, {"RYGBP", "G...Y", "P...B", "Y...R", "BPRYG"}},
        {Bomb, {0, 0}, {"..GBP", "..PRY", "PRYGB", "YGBPR", "BPRYG"}},
        {BonusCross, {0, 2}, {"RYGBP", "G.PRY", ".RYGB", "Y.BPR", "BPRYG"}},
        {BonusBomb, {2, 2}, {"RYGBP", "GB.RY", "P...B", "YG.PR", "BPRYG"}},
    };
    for (const auto& [kind, at, after] : cases) {
        Stage stage = StageOf(kField);
        SetPiece(stage, at, kind);
        // Overwrites the piece just set, since the two bonus kinds carry no colour.
        if (kind == BonusCross || kind == BonusBomb) SetPiece(stage, at, kind, ColorType::None);
        PlayPinned(stage);
        Hit(at);
        Settle();
        // The rows passed to Picture set the area to read; the answer comes from the board.
        EXPECT_EQ(Picture(after), after) << EnumName(kind);
    }
}

// The line's neighbour bursts at once, the next cell within 0.12 s, and the third is still whole
// then. The bomb is checked at 0.12 + 0.44 = 0.56 s, when its neighbour must be untouched, and
// again 0.08 s later, at 0.64 s. The waits add up, so changing one moves all the checks after it.
TEST_F(AbilityTest, ShotsStepCellByCellAndABombWaitsForItsFuse) {
    Stage stage = StageOf(kField);
    SetPiece(stage, {0, 0}, Line_X);
    SetPiece(stage, {2, 3}, Bomb);
    PlayPinned(stage);
    Hit({0, 0});
    Hit({2, 3});
    EXPECT_TRUE(Cell({1, 0}).m_ItemBrusting);
    Wait(0.12f);
    EXPECT_TRUE(Cell({2, 0}).m_ItemBrusting);
    EXPECT_FALSE(Cell({3, 0}).m_ItemBrusting);
    Wait(0.44f);
    EXPECT_FALSE(Cell({1, 3}).m_ItemBrusting);
    Wait(0.08f);
    EXPECT_TRUE(Cell({1, 3}).m_ItemBrusting);
}

// The line at column 3 fires both ways. On the left it clears column 2 and ends at the spiral in
// column 1, so the R in column 0 stays. On the right the tree in column 4 takes one hit, from 5 to
// 4, and shields columns 5 and 6.
TEST_F(AbilityTest, ASpiralOrAnItemTreeTakesAShotAndStopsIt) {
    Stage stage = StageOf({"RYGBPRY"});
    SetPiece(stage, {1, 0}, Spiral, ColorType::None);
    SetPiece(stage, {3, 0}, Line_X);
    AddPanel(stage, CellAt{4, 0}, PanelType::S_Tree, 5);
    PlayPinned(stage);
    Hit({3, 0});
    Settle();
    EXPECT_THAT(Picture({"       "}), ElementsAre("R....RY"));
    EXPECT_EQ(Cell({4, 0}).GetPanel(PanelType::S_Tree)->Defence, 4);
}

// The jam starts under the line in column 0. It reaches columns 1 and 3, skips the wall in column
// 2, and ends before the bread in column 4, which gives "jj-j---".
TEST_F(AbilityTest, AShotCarriesJamOverAWallButNotPastABlocker) {
    Stage stage = StageOf({"RY#B.RY"});
    SetPiece(stage, {0, 0}, Line_X);
    AddPanel(stage, CellAt{0, 0}, PanelType::Jam);
    AddPanel(stage, CellAt{4, 0}, PanelType::Bread_Block, 5);
    PlayPinned(stage);
    Hit({0, 0});
    Settle();
    std::string jam;
    for (int x = 0; x < 7; ++x) jam += Cell({x, 0}).m_IsJamBoard ? 'j' : '-';
    EXPECT_EQ(jam, "jj-j---");
}

TEST_F(AbilityTest, ACakeClearsTheWholeBoardButSparesAnotherCake) {
    Stage stage = PatternStage();
    for (const int cake : {0, CellIndex(4, 4)}) {
        // Counting up from Cake_A relies on the four quarters having consecutive values, in the
        // order of the offsets 0, 1, 9 and 10.
        int quarter = static_cast<int>(PanelType::Cake_A);
        for (const int offset : {0, 1, 9, 10}) AddPanel(stage, cake + offset, PanelType{quarter++}, 3);
    }
    PlayPinned(stage);
    int completions = 0;
    Abilities().Ability_CakePanel(&Cell({0, 0}), [&] { ++completions; });
    ASSERT_TRUE(WaitUntil([] { return Match().IsSettled(); }));
    // The callback must come exactly once, however many cells the cake clears.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(std::ranges::none_of(Match().m_ListBoard, &Board::IsItemExist));
    // The second cake keeps its full 3, although the pieces on the whole board are gone.
    EXPECT_EQ(Cell({4, 4}).GetPanel(PanelType::Cake_A)->Defence, 3);
}

// The callback notes what is in the cell at the moment it runs, so one list shows both that it ran
// once and what it found. With range 1 around (1,1), columns 0 to 2 of the top row are emptied and
// column 3 keeps its B.
TEST_F(AbilityTest, AJellyMonsterSmashesItsLandingCellUnlessThatHoldsAMystery) {
    for (const ItemType centre : {Normal, Mystery}) {
        Stage stage = StageOf(kField);
        SetPiece(stage, {1, 1}, centre);
        PlayPinned(stage);
        std::vector<ItemType> foundAtCompletion;
        Abilities().Ability_JellyMon(&Cell({1, 1}), 1, [&] { foundAtCompletion.push_back(KindAt({1, 1})); });
        Wait(0.3f);
        EXPECT_THAT(foundAtCompletion, ElementsAre(centre == Mystery ? Mystery : None));
        EXPECT_THAT(Picture({"    "}), ElementsAre("...B"));
        EXPECT_FALSE(Match().SpecialEffect);
    }
}

// The only move is spent at once, while the orange piece it needs lies behind six holes. The game
// must not be judged until the shot has crossed them. The first state after Playing is checked for
// failure, and the final one for success.
TEST_F(AbilityTest, TheLastMoveIsNotLostWhileItsShotCrossesHoles) {
    Stage stage = StageOf({"PB      O"});
    SetPiece(stage, {0, 0}, Line_X);
    SetPiece(stage, {1, 0}, Line_X);
    stage.limit_Move = 1;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Orange, 1}};
    Play(stage);
    PinPieces();
    Drag({1, 0}, {0, 0});
    ASSERT_TRUE(WaitUntil([] { return Match().m_MatchState != MatchState::Playing; }));
    EXPECT_NE(Match().m_MatchState, MatchState::GameFail);
    Settle();
    EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
}

// The hammer takes the G at (4,4) and the cross takes row 0 and column 0. The thunder then starts
// from the Y at (2,2) and clears the yellow pieces that are left, at (4,1), (2,2) and (3,4).
TEST_F(AbilityTest, TheBoostersClearACellACrossAndAColour) {
    PlayPinned(StageOf(kField));
    Hit({4, 4});
    Settle();
    Use(&AbilityManager::CrossBomb, {0, 0});
    Settle();
    int completions = 0;
    Use(&AbilityManager::ColorThunder, {2, 2}, [&] { ++completions; });
    Settle();
    const Rows after{".....", ".BPR.", ".R.GB", ".GBPR", ".PR.."};
    EXPECT_EQ(Picture(after), after);
    EXPECT_EQ(completions, 1);
    // Effects may still run when the board has settled, so the pool is checked only after this
    // wait.
    Wait(kEffectsOver);
    EXPECT_THAT(NotReturned(), IsEmpty());
}

TEST_F(AbilityTest, ABeamLeavesAloneAPieceThatIsBurstingAndTheGhostsTakesWhatItFinds) {
    PlayPinned(StageOf(kField));
    EffectManager& effects = *EffectManager::Instance;
    // The ghost's beam is given a cell and the rainbow's, below, a piece. That is why they differ
    // when the piece in the cell is exchanged on the way.
    for (const int x : {0, 2, 4}) effects.OwlEffect(Cell({2, 4}).Object(), &Cell({x, 0}), 0.5f);
    effects.RainbowEffect(Cell({2, 4}).Object(), Cell({2, 0}).m_Item, 0.5f);
    Cell({0, 0}).Brust(false, 0.8f, true, false, None);
    const Item* replaced = Cell({2, 0}).m_Item;
    // With the same object reused, comparing pointers can't tell the newcomer from the piece that
    // the beam was sent to. If the pool handed out another object, the test would miss the case it
    // is about.
    ASSERT_EQ(Cell({2, 0}).GenItem(Normal, ColorType::ORANGE), replaced)
        << "the pool hands out the same object";

    // Just past the 0.5 that the beams were given.
    Wait(0.55f);
    EXPECT_EQ(KindAt({0, 0}), Normal);
    // The rainbow's beam leaves the newcomer alone; the ghost's turns whatever it finds into a bomb.
    EXPECT_EQ(KindAt({2, 0}), Bomb);
    EXPECT_EQ(replaced->Object().LocalScale(), Vec2{1});
    EXPECT_EQ(KindAt({4, 0}), Bomb);
}

// The rainbow is swapped with a purple line, so the purple piece at (4,0) is turned into a line as
// well, under its cage.
TEST_F(AbilityTest, APieceThatARainbowChangesUnderACageIsLeftAtItsSize) {
    Stage stage = StageOf(kField);
    SetPiece(stage, {1, 1}, Rainbow, ColorType::None);
    SetPiece(stage, {2, 1}, Line_X);
    AddPanel(stage, CellAt{4, 0}, PanelType::Ice_Cage, 3);
    PlayPinned(stage);
    Move({1, 1}, {2, 1});

    // If the cage were gone, the piece would have gone off and its size could not be checked.
    ASSERT_TRUE(Cell({4, 0}).GetPanel(PanelType::Ice_Cage));
    ASSERT_THAT(KindAt({4, 0}), testing::AnyOf(Line_X, Line_Y));
    EXPECT_EQ(Cell({4, 0}).m_Item->Object().LocalScale(), Vec2{1});
}

TEST_F(AbilityTest, ASignGoesBackToThePoolWithItsPiece) {
    Play(StageOf(kField));
    EffectManager::Instance->SignEffect(Cell({0, 0}).m_Item->m_SpriteRender, 1, 0.5f);
    Step();
    // Shows that a sign is really out, or the empty list after the piece is destroyed would prove
    // nothing.
    EXPECT_THAT(NotReturned(), ElementsAre("SignEffect"));
    Cell({0, 0}).ItemDestroy();
    EXPECT_THAT(NotReturned(), IsEmpty());
}

// Twelve runs, four kinds at three moments, start a new stage while the old abilities may still be
// under way. A routine left over from the old stage would show as a change in the new picture, or
// as an effect that never came back.
TEST_F(AbilityTest, ANewStageEndsTheAbilitiesOfTheLastOne) {
    for (const ItemType kind : {Butterfly, Line_X, Bomb, Rainbow}) {
        for (const float after : {0.3f, 1.f, 1.6f}) {
            Stage stage = StageOf(kField);
            SetPiece(stage, {1, 2}, kind, kind == Rainbow ? ColorType::None : ColorType::RED);
            SetPiece(stage, {2, 2}, kind == Rainbow ? Normal : Bomb);
            Play(stage);
            Drag({1, 2}, {2, 2});
            Wait(after);
            Play(StageOf(kField));
            Wait(kEffectsOver);
            EXPECT_EQ(Picture(kField), kField) << EnumName(kind) << " after " << after;
            EXPECT_THAT(NotReturned(), IsEmpty());
        }
    }
}

// Eight moves less the one used for the swap leave seven, hence seven bonus pieces.
TEST_F(AbilityTest, BonusTimeTurnsEachMoveLeftIntoAPieceAndClearsTheStage) {
    Stage stage = PatternStage();
    stage.defaultSpawnLine.fill(true);
    stage.limit_Move = 8;
    stage.isOrderSMission = true;
    stage.missionInfo = {{MissionType::OrderS, MissionKind::Line_Line, 1}};
    SetPiece(stage, {0, 0}, Line_X);
    SetPiece(stage, {1, 0}, Line_Y);
    Play(stage);
    Drag({0, 0}, {1, 0});

    // References and not pointers, because the pool reuses objects. A reference whose piece has
    // gone off reads as null, so a new piece in the same object counts as new.
    std::vector<ItemRef> made;
    const auto countBonusPieces = [&made] {
        for (const Board* cell : Match().m_ListBoard) {
            const bool isBonus = cell->Holds(BonusCross) || cell->Holds(BonusBomb);
            if (isBonus && std::ranges::count(made, cell->m_Item, &ItemRef::Get) == 0)
                made.emplace_back(cell->m_Item);
        }
        // The wait calls this again and again, so the pieces are counted while they appear. A look
        // at the final board would come too late for those already gone.
        return Match().m_MatchState == MatchState::GameClear;
    };
    ASSERT_TRUE(WaitUntil(countBonusPieces, 120));
    EXPECT_EQ(made.size(), 7);
    EXPECT_TRUE(std::ranges::none_of(made, &ItemRef::Get)) << "every one has gone off";
}

}  // namespace
}  // namespace crumbtrail
