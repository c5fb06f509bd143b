/*
 * Plays random crowded boards and checks that each comes to rest with its pieces in place, its
 * effects handed back and no error logged but for a lack of voices. One seed feeds both the dice
 * that build the stage and pick the moves and the game's own Random, so a failing seed can be
 * played again by itself. Each round builds a stage, makes up to eight random moves, waits for the
 * effects to end and only then looks at the board and the pool.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "pieces/SpecialsTest.h"
#include "platform/core/RandomStream.h"
#include "platform/scene/Random.h"

namespace crumbtrail {
namespace {

using enum ItemType;

/// Between a third and all of the pieces are special. Some boards have holes, walls and panels, and some a
/// goal that is soon met, which brings on bonus time.
Stage CrowdedStage(RandomStream& dice) {
    constexpr ItemType kKinds[] = {Butterfly, Butterfly, Line_X, Line_Y, Line_C, Bomb, Bomb, Rainbow, Ghost};
    // The upper bound is left out of the range, as the array lookups below need, so crowding runs
    // from 33 to 100 and gaps is 0, 8 or 16 per cent.
    const int crowding = dice.Int(33, 101), gaps = dice.Int(0, 3) * 8;
    Rows rows(kBoardSize);
    for (std::string& row : rows) {
        while (row.size() < kBoardSize) row += dice.Int(0, 100) < gaps ? " #"[dice.Int(0, 2)] : '?';
    }
    Stage stage = StageOf(rows);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (stage.items[cell] != Normal || dice.Int(0, 100) >= crowding) continue;
        stage.items[cell] = kKinds[dice.Int(0, std::size(kKinds))];
        // Leans on the order of ItemType: a kind that sorts at or after Rainbow gives up the
        // colour its cell had.
        if (stage.items[cell] >= Rainbow) stage.colors[cell] = ColorType::None;
    }
    constexpr PanelType kPanels[] = {PanelType::Ice_Cage, PanelType::Lolly_Cage, PanelType::Wafer_floor,
                                     PanelType::Jam};
    for (int cell = 0; cell < kCellCount; ++cell) {
        // No draw is below zero, so a board with gaps of 0 gets no panels, just as it got no holes
        // or walls.
        if (stage.items[cell] == None || dice.Int(0, 100) >= gaps) continue;
        const PanelType panel = kPanels[dice.Int(0, std::size(kPanels))];
        AddPanel(stage, cell, panel, panel == PanelType::Jam ? -1 : dice.Int(1, 4));
    }
    stage.defaultSpawnLine.fill(true);
    stage.limit_Move = 4;
    stage.missionInfo.front().count = dice.Int(5, 80);
    return stage;
}

class CrowdedBoardTest : public SpecialsTest {
protected:
    void MakeRandomMove(RandomStream& dice) {
        std::vector<std::pair<CellAt, CellAt>> moves;
        for (const Board* cell : Match().m_ListBoard) {
            for (const Board* to : Match().GetCanSwitching(*cell))
                moves.push_back({{cell->X, cell->Y}, {to->X, to->Y}});
        }
        // A fatal assertion leaves only this method, so the loop in the test has to ask HasFailure
        // itself. Without it the draw below would index an empty list.
        ASSERT_FALSE(moves.empty());
        const auto [from, to] = moves[dice.Int(0, static_cast<int>(moves.size()))];
        Move(from, to);
    }

    static void ExpectPiecesInPlace() {
        for (const Board* cell : Match().m_ListBoard) {
            EXPECT_FALSE(cell->IsBusy() || cell->m_PanelBrusting) << cell->Index();
            if (!cell->m_Item) continue;
            const SceneObject& piece = cell->m_Item->Object();
            // Vec2 drops the depth, so only the place on the board plane is compared.
            EXPECT_LT(glm::distance(Vec2{piece.Position()}, Vec2{cell->GetBoardPos()}), 0.01f)
                << cell->Index();
            EXPECT_NEAR(piece.LocalScale().x, 1, 0.01f) << cell->Index();
        }
    }
};

/// CRUMBTRAIL_PLAYS makes the run longer, and CRUMBTRAIL_FIRST_SEED moves it.
TEST_F(CrowdedBoardTest, RandomPlaysComeToRestAndReturnEveryEffect) {
    const auto setting = [](const char* name, int usual) {
        const char* value = std::getenv(name);
        return value ? std::atoi(value) : usual;
    };
    const int first = setting("CRUMBTRAIL_FIRST_SEED", 1), plays = setting("CRUMBTRAIL_PLAYS", 40);
    for (int seed = first; seed < first + plays && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomStream dice(seed);
        Random::Seed(seed);
        Play(CrowdedStage(dice));
        // IsAtRest is asked before each drag, since the moves are listed from the board as it
        // stands.
        for (int drag = 0; drag < 8 && Match().IsAtRest() && !HasFailure(); ++drag) MakeRandomMove(dice);
        Wait(kEffectsOver);
        ExpectPiecesInPlace();
        EXPECT_THAT(NotReturned(), testing::IsEmpty());
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace crumbtrail
