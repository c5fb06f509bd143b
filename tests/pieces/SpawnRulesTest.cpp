/*
 * Asks ItemManager whether a piece may spawn and checks the answers against the limits, intervals
 * and columns set in the stage. Nothing refills by chance here: the tests put the question
 * themselves, and SpiralWave also makes the piece, so that later answers take it into account. The
 * last two tests deal with bonus time and with what a counter keeps from one stage to the next.
 */
#include "engine/StageTest.h"
#include "pieces/ItemManager.h"

namespace crumbtrail {
namespace {

class SpawnRules : public StageTest {
protected:
    static ItemManager& Factory() { return *ItemManager::Instance; }

    /// Asks at each cell of the first row, as a refill would, and gives the number of spirals that came.
    static int SpiralWave() {
        int made = 0;
        for (int x = 0; x < kBoardSize; ++x) {
            Board& cell = Cell({x, 0});
            // A yes is acted upon before the next cell is asked, or the limits would not see the
            // spirals of this wave.
            if (cell.m_Item || !Factory().IsCreateSpiral(cell, true)) continue;
            cell.GenItem(ItemType::Spiral, ColorType::None);
            ++made;
        }
        return made;
    }
};

TEST_F(SpawnRules, WavesFollowMinimumMaximumIntervalAndBatch) {
    struct Case {
        int least, most, interval, batch;
        std::vector<int> waves;  ///< Before the first move, and after each.
    };
    // With at most 5 and a batch of 2, the waves are 2, 2, 1 and 0. With at least 3, an interval
    // of 1 and a batch of 1, the first wave waits, the next brings 3 at once to reach the minimum,
    // and single ones follow up to 5.
    const Case cases[] = {
        {0, 0, 0, 5, {0, 0, 0}},       {0, 5, 0, 2, {2, 2, 1, 0}}, {3, 5, 1, 1, {0, 3, 1, 1, 0}},
        {0, 9, 2, 1, {0, 0, 1, 0, 1}}, {2, 9, 0, 0, {2, 0, 0}},
    };
    for (const Case& rule : cases) {
        Stage stage = StageOf({"........."});
        stage.SpiralSpawnLine.fill(true);
        stage.Spiral_MinExist = rule.least;
        stage.Spiral_MaxExist = rule.most;
        stage.Spiral_Interval = rule.interval;
        stage.Spiral_SpawnCnt = rule.batch;
        Play(stage);
        std::vector<int> waves;
        while (waves.size() < rule.waves.size()) {
            waves.push_back(SpiralWave());
            // Counts as one move, and comes after the wave, so the first wave is the one before
            // any move.
            Factory().Spiral_IntervalApply();
        }
        EXPECT_EQ(waves, rule.waves);
    }
}

TEST_F(SpawnRules, ColumnsBindHeadsOnlyAndBonusTimeKeepsHazardsOut) {
    Stage stage = StageOf({".."});
    stage.TimeBombSpawnLine[0] = stage.KeySpawnLine[0] = stage.DonutSpawnLine[0] = true;
    // A minimum of one that is not yet met calls for a piece, so a refusal must come from the rule
    // under test.
    stage.TimeBomb_MinExist = stage.TimeBomb_MaxExist = stage.Key_MinExist = stage.Key_MaxExist = 1;
    stage.Donut_MinExist = stage.Donut_MaxExist = 1;
    Play(stage);
    EXPECT_TRUE(Factory().IsCreateTimeBomb(Cell({0, 0}), true));
    EXPECT_FALSE(Factory().IsCreateTimeBomb(Cell({1, 0}), true));
    // With false as the second argument the column no longer matters.
    EXPECT_TRUE(Factory().IsCreateTimeBomb(Cell({1, 0}), false));
    EXPECT_FALSE(Factory().IsCreateKey(Cell({0, 0}), true)) << "no bottle waits for one";

    Match().m_MatchState = MatchState::BonusTime;
    EXPECT_FALSE(Factory().IsCreateTimeBomb(Cell({0, 0}), true));
    EXPECT_TRUE(Factory().IsCreateDonut(Cell({0, 0})));
}

TEST_F(SpawnRules, MysteryCountersCarryOverToTheNextStageAndDonutCountersDoNot) {
    Stage stage = StageOf({"."});
    stage.MysterySpawnLine[0] = stage.DonutSpawnLine[0] = true;
    stage.Mystery_MinExist = stage.Mystery_MaxExist = stage.Mystery_Interval = 1;
    stage.Donut_MinExist = stage.Donut_MaxExist = stage.Donut_Interval = 1;
    Play(stage);
    // One move in the far corner meets the interval of 1 for both kinds. In the next stage only
    // the mystery piece may still profit from it.
    Move({8, 8}, {7, 8});
    Play(stage);
    EXPECT_TRUE(Factory().IsCreateMystery(Cell({0, 0})));
    EXPECT_FALSE(Factory().IsCreateDonut(Cell({0, 0})));
}

}  // namespace
}  // namespace crumbtrail
