/*
 * Runs the panels that move or make pieces: belts, warps, creators and food exits. The helpers lay
 * a belt or a warp into a Stage, which is then started and settled, and Picture and PiecesInSight
 * show whether the pieces came to the right cells without being lost or doubled. Belts run after a
 * move, so those tests spend one in the far corner, away from the belt. The four pieces of that
 * corner are the "+ 4" in the expected counts.
 */
#include "engine/StageTest.h"
#include "engine/panels/machines/ConveyerBeltPanel.h"
#include "engine/panels/machines/CreatorPanel.h"
#include "engine/panels/machines/FoodArvPanel.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/draw/Screenshot.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {
namespace {

using enum ConveyerBeltDir;

// The sides are numbered round the compass from Left = 0 through Top and Right to Bottom = 3, so
// the opposite one is two further on: Bottom gives (3 + 2) % 4 = 1, which is Top.
ConveyerBeltDir Opposite(ConveyerBeltDir side) {
    return static_cast<ConveyerBeltDir>((static_cast<int>(side) + 2) % 4);
}

/// A belt that starts at `at`, entered from `in`, and leaves each of its cells by the next of `outs`.
void AddBelt(Stage& stage, CellAt at, ConveyerBeltDir in, const std::vector<ConveyerBeltDir>& outs) {
    // Indexed by the side a piece leaves by. Rows count downwards, so Top is -1.
    const CellAt kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (std::size_t i = 0; i < outs.size(); ++i) {
        const auto type = i == 0                 ? ConveyerBeltType::Start
                          : i + 1 == outs.size() ? ConveyerBeltType::End
                                                 : ConveyerBeltType::Mid;
        // From {0, 0} with the exits Right, Bottom, Bottom, the cells are {0, 0}, {1, 0} and {1,
        // 1}, entered from Left, Left and Top. Each is entered from the side that faces the exit
        // before it.
        AddPanel(stage, at, PanelType::ConveyerBelt).SetBeltInfo({type, in, outs[i], 1});
        at += kSteps[static_cast<int>(outs[i])];
        in = Opposite(outs[i]);
    }
}

// The shared number ties the entrance to its exit.
void AddWarp(Stage& stage, CellAt in, CellAt out, int pair) {
    AddPanel(stage, in, PanelType::Warp_In, -1, pair);
    AddPanel(stage, out, PanelType::Warp_Out, -1, pair);
}

class Machines : public StageTest {
protected:
    /// Uses up the move in the far corner, and puts it back so that the board is not shuffled.
    void MoveElsewhere() {
        Drag({8, 8}, {7, 8});
        // The match has to be over and the belt step reached before the corner is filled again;
        // any later and the board might already be judged.
        ASSERT_TRUE(WaitUntil([] { return Match().m_StepType == StepType::ConveyerBelt; }));
        for (const int x : {5, 6, 7, 8}) {
            Cell({x, 8}).GenItem(ItemType::Normal, x == 7 ? ColorType::ORANGE : ColorType::PURPLE);
        }
        Settle();
    }

    /// Steps to rest, and fails as soon as something shows at one of the points.
    void ExpectNothingShowsAt(const std::vector<Vec2>& points) {
        constexpr glm::ivec2 kPixels{180, 320};
        std::vector<Pixel> unchanged;
        // The pictures to compare with are taken before the first step, while nothing has moved
        // yet.
        for (const Vec2 point : points) unchanged.push_back(Screenshot::Take(kPixels).At(point));
        while (!Match().IsAtRest()) {
            // Looks at every second frame, as a piece may show for a moment only.
            Step(2);
            const Screenshot shot = Screenshot::Take(kPixels);
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Pixel seen = shot.At(points[i]), before = unchanged[i];
                // The sparks at a belt's open end may drift past.
                const int change = std::max(
                    {std::abs(seen.r - before.r), std::abs(seen.g - before.g), std::abs(seen.b - before.b)});
                ASSERT_LE(change, 24) << "point " << i;
            }
        }
    }

    static std::ptrdiff_t PiecesInSight() {
        // Counts the live pieces under the field and not those the cells point to, so a copy left
        // behind by a belt or a warp is found too.
        return std::ranges::count_if(Match().GameField->GetAllInChildren<Item>(), &Item::IsLive);
    }
};

TEST_F(Machines, ABeltCarriesPiecesRoundItsBendAndBackToItsStart) {
    Stage stage = StageOf({"RG", "#B"});
    AddBelt(stage, {0, 0}, Left, {Right, Bottom, Bottom});
    Play(stage);
    // Three pieces on three cells: each turn moves them on by one, the last comes back at the
    // start, and the third turn restores the first picture.
    for (const Rows& expected : {Rows{"BR", "#G"}, Rows{"GB", "#R"}, Rows{"RG", "#B"}}) {
        MoveElsewhere();
        EXPECT_EQ(Picture(expected), expected);
        EXPECT_EQ(PiecesInSight(), 3 + 4);
    }
    for (const CellAt at : {CellAt{0, 0}, {1, 0}, {1, 1}}) {
        // The piece and its cell must agree again after the ride, in ownership and in place, and
        // the belt must have let go of it.
        EXPECT_EQ(Cell(at).m_Item->m_Board, &Cell(at));
        EXPECT_EQ(Cell(at).m_Item->Object().Position(), Cell(at).GetBoardPos());
        EXPECT_FALSE(Cell(at).CoveyerItem);
    }
}

TEST_F(Machines, AGapTravelsAlongABeltAndTheMatchAtItsEndIsSeen) {
    // Only the piece that enters the end cell moves, and nothing leaves.
    Stage stage = StageOf({".R.RR"});
    // The red piece moves from {1, 0} to {2, 0} and completes a line with the two beyond the belt,
    // so the whole row empties.
    AddBelt(stage, {0, 0}, Left, {Right, Right, Top});
    Play(stage);
    MoveElsewhere();
    EXPECT_EQ(Picture({"....."}), Rows{"....."});
}

TEST_F(Machines, APieceComesBackOnABeltAsItLeft) {
    Stage stage = StageOf({"GRB"});
    SetPiece(stage, {2, 0}, ItemType::TimeBomb);
    SetPiece(stage, {1, 0}, ItemType::JellyMon);
    AddBelt(stage, {0, 0}, Left, {Right, Right, Right});
    Play(stage);
    // The values are set by hand, so that a newly made piece could not pass for the old one. The
    // move takes one from the bomb, hence 6.
    Cell({2, 0}).m_Item->m_Value = 7;
    static_cast<JellyMon*>(Cell({1, 0}).m_Item)->CopyJellyMon(4);

    MoveElsewhere();
    ASSERT_EQ(KindAt({0, 0}), ItemType::TimeBomb);
    EXPECT_EQ(Cell({0, 0}).m_Item->m_Value, 6);
    // The monster stood one cell behind the bomb and needs a second turn to come round.
    MoveElsewhere();
    ASSERT_EQ(KindAt({0, 0}), ItemType::JellyMon);
    EXPECT_EQ(static_cast<JellyMon*>(Cell({0, 0}).m_Item)->m_EatCnt, 4);
}

TEST_F(Machines, ABeltsPictureLeadsFromItsEntryToItsExit) {
    // These are directions in the world, where up is positive, unlike the rows of the grid.
    const Vec2 kTowards[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (const ConveyerBeltDir in : {Left, Top, Right, Bottom}) {
        for (const ConveyerBeltDir out : {Left, Top, Right, Bottom}) {
            // A belt cannot leave by the side it enters, which leaves twelve pairs.
            if (in == out) continue;
            Stage stage = StageOf({"...", "...", "..."});
            AddBelt(stage, {1, 1}, in, {out, out});
            Start(stage);
            const ConveyerBeltPanel& belt = *Cell({1, 1}).GetConveyerBeltPanel();
            const Affine track = belt.m_SpriteRender->Object().LocalToWorld();
            // Before it is turned, either picture is entered from the left; the straight one leads
            // to the right and the curve leads down.
            const Vec2 drawnExit = out == Opposite(in) ? Vec2{1, 0} : Vec2{0, -1};
            EXPECT_EQ(belt.m_SpriteRender->m_Sprite.Name(),
                      out == Opposite(in) ? "belt_straight" : "belt_curve");
            // Rounding removes what the rotation leaves behind in the last digits.
            EXPECT_EQ(glm::round(track.Direction({-1, 0})), kTowards[static_cast<int>(in)]);
            EXPECT_EQ(glm::round(track.Direction(drawnExit)), kTowards[static_cast<int>(out)]);
        }
    }
}

TEST_F(Machines, AWarpHandsPiecesOnInOrderAndAnExitWithoutEntranceRefills) {
    Stage stage = StageOf({"R . .", "G . #", "B # #"});
    AddWarp(stage, {0, 2}, {2, 0}, 1);
    // This exit has a number that no entrance shares.
    AddPanel(stage, {4, 0}, PanelType::Warp_Out, -1, 2);
    stage.defaultSpawnLine[2] = stage.defaultSpawnLine[4] = true;
    Play(stage);
    // Blue goes through first and falls to the second row, green follows above it, and red, with
    // no room left beyond the exit, waits at the entrance.
    const Rows expected{". G", ". B", "R #"};
    EXPECT_EQ(Picture(expected), expected);
    EXPECT_TRUE(Cell({4, 0}).m_Item);
    // Three pieces and a single new one at {4, 0}. The paired exit made none, although its column
    // may spawn too.
    EXPECT_EQ(PiecesInSight(), 4 + 4);
}

TEST_F(Machines, PiecesAreUnseenBeyondTheOpenEndsOfABeltAndBeforeTheExitOfAWarp) {
    // The pieces that come into sight there are pushed back behind the masks of the open ends and mouths.
    Stage stage = StageOf({"#RG#.", "    .", "B"});
    AddBelt(stage, {1, 0}, Left, {Right, Right});
    AddWarp(stage, {0, 2}, {4, 0}, 1);
    Start(stage);
    // Above the warp's exit, off the board; and the walls at either end of the belt.
    const Vec2 aboveExit = 2.f * PointAt({4, 0}) - PointAt({4, 1});
    ASSERT_NO_FATAL_FAILURE(ExpectNothingShowsAt({aboveExit}));
    EXPECT_EQ(Picture({"....."}), Rows{"#RG#."});
    EXPECT_EQ(Cell({4, 1}).m_Item->m_Color, ColorType::BLUE);

    // Does what MoveElsewhere does except for settling, because the frames of the belt's ride are
    // what has to be watched.
    Drag({8, 8}, {7, 8});
    ASSERT_TRUE(WaitUntil([] { return Match().m_StepType == StepType::ConveyerBelt; }));
    for (const int x : {5, 6, 7, 8}) {
        Cell({x, 8}).GenItem(ItemType::Normal, x == 7 ? ColorType::ORANGE : ColorType::PURPLE);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectNothingShowsAt({PointAt({0, 0}), PointAt({3, 0})}));
    EXPECT_EQ(Picture({"...."}), Rows{"#GR#"});
}

TEST_F(Machines, APiecePassesNoMoreWarpsThanThereAre) {
    // The exit feeds its own entrance through a cell with a choice of sides, which makes a loop.
    Stage stage = StageOf({"R", ".", "."});
    UseGravity(stage);
    // The cell takes pieces from above or from the right.
    stage.DropDirs[CellIndex(0, 1)] = {DROP_DIR::U, DROP_DIR::R};
    AddWarp(stage, {0, 2}, {0, 0}, 1);
    Play(stage);
    // Coming to rest at all is half of the test; the other half is that the one piece is still
    // single.
    EXPECT_EQ(PiecesInSight(), 1 + 4);
}

TEST_F(Machines, ACreatorMakesItsKindsInOrderAndTurnsItsCrank) {
    using enum ItemType;
    using enum PanelType;
    // The kinds are listed in the order they are made: the first falls to {0, 2} and the second
    // stops at {0, 1}.
    const std::pair<PanelType, std::vector<ItemType>> creators[] = {
        {Creator_Empty, {Normal, Normal}},
        {Creator_Food, {Misson_Food2, Normal}},
        {Creator_Sprial, {Spiral, Normal}},
        {Creator_TimeBomb, {TimeBomb, Normal}},
        {Creator_Food_Sprial, {Misson_Food2, Spiral}},
        {Creator_Food_TimeBomb, {Misson_Food2, TimeBomb}},
        {Creator_Sprial_TimeBomb, {Spiral, TimeBomb}},
        {Creator_Key, {Key, Normal}},
        {Creator_Key_Food, {Key, Misson_Food2}},
        {Creator_Key_TimeBomb, {Key, TimeBomb}},
    };
    for (const auto& [creator, kinds] : creators) {
        SCOPED_TRACE(EnumName(creator));
        Stage stage = StageOf({". B", ".", "."});
        AddPanel(stage, {0, 0}, creator);
        // Keys turn plain when no bottle is closed, so the key creators need this one.
        AddPanel(stage, {2, 0}, Bottle_Cage, 1);
        // A creator without a kind of its own gets its pieces from the spawn line.
        stage.defaultSpawnLine[0] = creator == Creator_Empty;
        stage.isFoodMission = true;
        stage.missionInfo.push_back({MissionType::Food, MissionKind::ChocolatePiece, 5});
        // At most one of each kind may exist, so the second piece has to be the next kind or a
        // plain one.
        stage.food_MaxExist = stage.Spiral_MaxExist = stage.TimeBomb_MaxExist = stage.Key_MaxExist = 1;
        stage.food_SpawnCnt = stage.Spiral_MinExist = stage.TimeBomb_MinExist = stage.Key_MinExist = 1;
        Start(stage);
        ASSERT_TRUE(WaitUntil([] { return Cell({0, 1}).m_Item != nullptr; }));
        // The crank is looked at just after the first piece has come out, while it is still
        // turning.
        Step(3);
        if (const auto* panel = Cell({0, 0}).GetPanel<CreatorPanel>()) {
            EXPECT_NE(panel->sr_handle->Object().LocalRotation(), 0);
        }
        Settle();
        EXPECT_EQ((std::vector{KindAt({0, 2}), KindAt({0, 1})}), kinds);
    }
}

TEST_F(Machines, AFoodThatFallsOntoAnExitIsTakenAndCounted) {
    // The red piece above follows the food down and ends on the exit, which shows that the food
    // has left the cell.
    Stage stage = StageOf({"R", "*", ".", "."});
    SetPiece(stage, {0, 1}, ItemType::Misson_Food2);
    AddPanel(stage, {0, 3}, PanelType::FoodArrive);
    stage.isFoodMission = true;
    stage.missionInfo.push_back({MissionType::Food, MissionKind::ChocolatePiece, 2});
    Start(stage);
    // The exit is squeezed only for a moment when it takes the food, so this has to be caught
    // before the board settles.
    EXPECT_TRUE(WaitUntil([] { return Cell({0, 3}).m_FoodArrive->Object().LocalScale().y < 0.8f; }));
    Settle();
    EXPECT_EQ(Picture({".", ".", ".", "R"}), (Rows{".", ".", ".", "R"}));
    EXPECT_EQ(Missions().GetMissionLeftCnt(MissionType::Food, MissionKind::ChocolatePiece), 1);
}

}  // namespace
}  // namespace crumbtrail
