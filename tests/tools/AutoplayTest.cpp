#include <nlohmann/json.hpp>

#include "autoplay/library/Play.h"
#include "autoplay/library/RandomStage.h"
#include "engine/StageTest.h"
#include "foundation/stage/DataManager.h"

namespace crumbtrail::autoplay {
namespace {

TEST(Autoplay, GeneratedStagesPlayToTheirEndWithEveryRestInOrder) {
    for (int number = 1; number <= 60; ++number) {
        const PlayOptions options{.policy = number % 5 == 0 ? ChooseForGoals : ChooseAtRandom,
                                  .unevenFrames = number % 3 == 0};
        EXPECT_EQ(PlayStage(RandomStage(number), options).fault, "") << "generated stage " << number;
    }
}

// A rest may be faulted here: a cage without layers keeps its match, and a tree drops its piece on a wall.
TEST(Autoplay, SenselessStagesThatTheLoaderAcceptsDoNotGetStuck) {
    for (int number = kFirstOddStage; number < kFirstOddStage + 40; ++number) {
        EXPECT_NE(PlayStage(RandomStage(number), {.policy = ChooseAtRandom}).outcome, Outcome::Stuck)
            << "generated stage " << number;
    }
}

TEST(Autoplay, TheSameSeedGivesTheSameLine) {
    const auto line = [](std::uint64_t seed) {
        return ToJsonLine(PlayStage(RandomStage(6), {.seed = seed, .keepBoard = true}));
    };
    const std::string first = line(7);
    EXPECT_NE(line(8), first);
    EXPECT_EQ(line(7), first);
}

// On this stage a ring lies on a covered stele. At move 21 of this play a butterfly sets off for that cell,
// and while it flies the ring takes a piece into it and gives way to a line piece. The ring's work ends well
// before the butterfly lands, and the turn must not come back until it has.
TEST(Autoplay, AButterflyHoldsTheTurnWhileARingTakesAPieceIntoItsTarget) {
    const PlayResult play = PlayStage(DataManager::LoadStage(383),
                                      {.stageNumber = 383, .seed = 10426033, .policy = ChooseAtRandom});
    EXPECT_EQ(play.fault, "");
    EXPECT_GT(play.movesMade, 21);
}

TEST(Autoplay, GivenMovesAreMadeAndTheBoardIsReported) {
    Stage stage = StageOf({"GBR", "RRY"});
    AddPanel(stage, {0, 1}, PanelType::Wafer_floor, 2);
    stage.missionInfo.front().count = 10;
    const auto line = nlohmann::json::parse(
        ToJsonLine(PlayStage(stage, {.script = ParseMoves("0,0-1,0 2,0-2,1"), .keepBoard = true})));

    EXPECT_EQ(line["outcome"], "stopped");
    EXPECT_EQ(line["moves_left"], 19) << "the first drag is swapped back";
    EXPECT_EQ(line["goals"].dump(), "[7]");
    EXPECT_EQ(line["items"][0], "None");
    EXPECT_EQ(line["colors"][9], "GREEN");
    EXPECT_EQ(line["panels"][9].dump(), R"([{"defence":1,"paneltype":"Wafer_floor"}])");
    for (const char* text : {"3,3", "9,0-8,0", "a,b-c,d"})
        EXPECT_THROW(ParseMoves(text), std::invalid_argument);
}

TEST(Autoplay, EachEndingHasItsOutcome) {
    Stage easy = PlainStage(), hopeless = PlainStage();
    hopeless.missionInfo.front().count = 9999;
    hopeless.limit_Move = 2;
    Stage ticking = StageOf({"R"});
    SetPiece(ticking, {0, 0}, ItemType::TimeBomb);
    ticking.TimeBomb_FirstCount = 1;

    const PlayResult cleared = PlayStage(easy, {});
    EXPECT_EQ(cleared.outcome, Outcome::Clear);
    EXPECT_EQ(cleared.movesLeft, 20 - cleared.movesMade);
    EXPECT_EQ(PlayStage(hopeless, {}).outcome, Outcome::Moves);
    EXPECT_EQ(PlayStage(ticking, {}).outcome, Outcome::TimeBomb);
    EXPECT_EQ(PlayStage(StageOf({"R"}), {}).outcome, Outcome::Shuffle);
}

TEST(Autoplay, ABrokenBoardIsReported) {
    using Damage = void (*)(Board & cell);
    const std::pair<Damage, const char*> cases[] = {
        {[](Board& cell) { cell.m_NextItemType = ItemType::Bomb; }, "m_NextItemType"},
        {[](Board& cell) { cell.m_Item->m_Board = cell.Right(); }, "another cell"},
        {[](Board& cell) { cell.m_Item->SetColor(ColorType::RED); }, "match was missed"},
        {[](Board& cell) { cell.CreateItem(ItemType::Donut, ColorType::None); }, "1 donuts are counted"},
    };
    for (const auto& [damage, fault] : cases) {
        const PlayOptions options{
            .atRest = [damage = damage] { damage(*MatchManager::Instance->GetBoard(0, 0)); }};
        const std::string found = PlayStage(StageOf({"GRR"}), options).fault;
        EXPECT_NE(found.find(fault), std::string::npos) << found;
    }
}

}  // namespace
}  // namespace crumbtrail::autoplay
