/*
 * Builds a stage from the lines and layers of a sketch and the numbers of a tuning. BuildStage
 * passes one Stage through the steps, and their order matters: the goals set the mission flags
 * that the spawn rules read, and the painted board supplies both the goal counts and the chain
 * ends. Checks on the finished stage come last, and faults found along the way are thrown as
 * DataError.
 */
#include "compose/library/Sketch.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "compose/library/Brushes.h"
#include "compose/library/Flow.h"
#include "foundation/json/Json.h"
#include "foundation/stage/checks/StageChecks.h"

namespace crumbtrail::compose {
namespace {

constexpr int kDishCount = 6;
constexpr int kMostDishesOnBoard = 3;
constexpr int kMostBearsOnBoard = 4;

/// "Color" and "Food" stand for the next colour of the palette and the next dish.
MissionKind KindOfGoal(const std::string& goal) {
    // Without an equals sign, find gives npos and substr keeps the whole word.
    const std::string name = goal.substr(0, goal.find('='));
    if (name == "Color") return MissionKind::Red;
    if (name == "Food") return MissionKind::StrawberryCake;
    if (const auto kind = ParseEnum<MissionKind>(name)) return *kind;
    throw DataError(name + " is no goal");
}

/// A count that looks chosen by a person.
int Rounded(int count) {
    const int step = count > 2000 ? 500 : count > 30 ? 5 : count > 12 ? 2 : 1;
    // Adding half a step rounds to the nearest: 47 becomes (47 + 2) / 5 * 5 = 45, and 2300 becomes
    // 2500. A count of 0 comes out as 1.
    return std::max((count + step / 2) / step * step, 1);
}

Palette ReadPalette(const Sketch& sketch, const Tuning& tuning) {
    Palette palette;
    for (const std::string& number : sketch.Has("palette") ? sketch.First("palette") : Split("1 2 3 4 5 6"))
        palette.push_back(ColorType{ToNumber(number)});
    // Cutting from the end makes the order of the palette matter: "4 1 6 2 5 3" with four colors
    // and one extra leaves 4 1 6 2 5.
    palette.resize(std::min(sketch.Number("colors", kUsualColorCount) + tuning.extraColors, kColorCount));
    return palette;
}

void AddGoals(Stage& stage, const Sketch& sketch, const Tuning& tuning, const Palette& palette) {
    int nextColor = 0;
    // Starting at the stage number varies the dishes: in stage 8 the first Food goal is 8 % 6 = 2
    // places after the first dish, and a second one is 3 places after it.
    int nextDish = sketch.Number("stage", 0);
    for (const std::string& word : sketch.First("goals")) {
        MissionInfo goal{TypeOfGoal(word), KindOfGoal(word)};
        // The cast needs the colours to have the same numbers in MissionKind as in ColorType.
        if (word.starts_with("Color")) goal.kind = static_cast<MissionKind>(palette.at(nextColor++));
        if (word.starts_with("Food"))
            goal.kind = MissionKind{static_cast<int>(goal.kind) + nextDish++ % kDishCount};
        // "Color=40" at 90 percent gives (3600 + 50) / 100 = 36, which is rounded to 35. A goal
        // without a number gets its count from the painted board later.
        if (const std::size_t equals = word.find('='); equals != std::string::npos)
            goal.count = Rounded((ToNumber(word.substr(equals + 1)) * tuning.goalPercent + 50) / 100);
        stage.missionInfo.push_back(goal);
    }
    // Takes the first palette colour that no Color goal has used.
    if (tuning.sideOrder > 0) {
        stage.missionInfo.push_back({MissionType::OrderN, static_cast<MissionKind>(palette.at(nextColor)),
                                     Rounded(tuning.sideOrder)});
    }
    if (stage.missionInfo.empty()) throw DataError("there is no goal");
    // The first goal names the type of the whole stage, so the order of the goals line matters.
    stage.missionType = stage.missionInfo.front().type;
    const std::pair<MissionType, bool&> flags[] = {
        {MissionType::OrderN, stage.isOrderNMission}, {MissionType::OrderS, stage.isOrderSMission},
        {MissionType::Wafer, stage.isWaferMission},   {MissionType::Food, stage.isFoodMission},
        {MissionType::Bear, stage.isBearMission},     {MissionType::IceCream, stage.isIceCreamMission},
        {MissionType::Jam, stage.isJamMission},       {MissionType::Score, stage.isScoreMission}};
    for (const auto& [type, flag] : flags)
        flag = std::ranges::count(stage.missionInfo, type, &MissionInfo::type) > 0;
}

/// How much of a goal lies on the cell at the start.
int ShareOfGoal(const Stage& stage, int cell, MissionKind kind) {
    using enum MissionKind;
    static const std::map<MissionKind, PanelType> panels{
        {Bread, PanelType::Bread_Block},  {LollyCage, PanelType::Lolly_Cage},
        {IceCage, PanelType::Ice_Cage},   {Cracker, PanelType::Cracker},
        {Bottle, PanelType::Bottle_Cage}, {S_Tree, PanelType::S_Tree},
        {Wafer, PanelType::Wafer_floor},  {IceCream, PanelType::IceCream_Block},
        {Stele, PanelType::Stele}};
    if (IsFood(kind)) return stage.items[cell] == FoodItemOf(kind);
    if (kind == TimeBomb) return stage.items[cell] == ItemType::TimeBomb;
    // Jam counts the other way round: the open cells still without it are the work left to do.
    if (kind == Jam)
        return IsOpen(stage, CellX(cell), CellY(cell)) && !stage.panels[cell].Find(PanelType::Jam);
    const PanelData* panel = panels.contains(kind) ? stage.panels[cell].Find(panels.at(kind)) : nullptr;
    if (!panel) return 0;
    // A stele counts just at the cell that its value names, and a cracker counts once whatever its
    // defence. For the others, the defence is the number.
    return kind == Stele ? panel->value == cell : kind == Cracker ? 1 : panel->defence;
}

void CountGoalsOnBoard(Stage& stage) {
    for (MissionInfo& goal : stage.missionInfo) {
        int count = 0;
        for (int cell = 0; cell < kCellCount; ++cell) count += ShareOfGoal(stage, cell, goal.kind);
        // The written number is a minimum: with 20 in the sketch and 26 on the board, the goal
        // becomes 26.
        goal.count = std::max(goal.count, count);
        if (goal.count == 0) throw DataError(fmt::format("nothing counts for {}", EnumName(goal.kind)));
    }
}

void SetFields(Stage& stage, const std::string& members) {
    JsonNode::Parse("{" + members + "}", [&stage](const JsonNode& root) { ReadJson(root, stage); });
}

/// A kind that has dispensers comes from nowhere else.
Stage::Lines SpawnLines(const Sketch& sketch, const std::string& kind) {
    // Layer names spell this kind "Sprial". Without the swap its dispensers would go unnoticed,
    // and it would keep its spawn lines too.
    const std::string spelling = kind == "Spiral" ? "Sprial" : kind;
    const bool dispensed = std::ranges::any_of(sketch.layers, [&](const Layer& layer) {
        return layer.name.starts_with("Creator") && layer.name.find(spelling) != std::string::npos;
    });
    return FilledWith<Stage::Lines>(!dispensed);
}

void AddSpawnRules(Stage& stage, const Sketch& sketch) {
    stage.defaultSpawnLine = Stage::kEveryLine;
    for (const Words& rule : sketch.All("drops")) {
        // The words of a rule are kind, minimum, maximum, interval and count: "Spiral 0 2 3 1"
        // sets Spiral_MaxExist to 2 and Spiral_Interval to 3.
        SetFields(stage, fmt::format(R"("{0}_MinExist":{1},"{0}_MaxExist":{2},"{0}_Interval":{3},)"
                                     R"("{0}_SpawnCnt":{4},"{0}SpawnLine":{5})",
                                     rule.at(0), rule.at(1), rule.at(2), rule.at(3), rule.at(4),
                                     ToJson(SpawnLines(sketch, rule.at(0)))));
    }
    if (stage.isFoodMission) {
        stage.foodSpawnLine = SpawnLines(sketch, "Food");
        // A dish in an outer column is a chore to bring down.
        for (const int x : {0, 1, kBoardSize - 2, kBoardSize - 1}) stage.foodSpawnLine[x] = false;
        stage.food_MaxExist = kMostDishesOnBoard;
        stage.food_Interval = 2;
        stage.food_SpawnCnt = 1;
        // The ends are found once, before the first panel is added, so the new panels cannot
        // change the list being walked.
        for (const int cell : FindChainEnds(stage)) AddPanel(stage, cell, PanelType::FoodArrive);
    }
    if (stage.isBearMission) {
        stage.Bear_MaxExist = kMostBearsOnBoard;
        stage.Bear_Interval = 1;
        for (const int cell : FindChainEnds(stage)) {
            if (stage.items[cell] != ItemType::None) AddPanel(stage, cell, PanelType::JellyBearStart);
        }
    }
}

}  // namespace

// The comparisons rest on the order of MissionKind. A kind after TimeBomb that is no food needs a
// MissionType of the same name.
MissionType TypeOfGoal(const std::string& goal) {
    const MissionKind kind = KindOfGoal(goal);
    if (kind <= MissionKind::S_Tree) return MissionType::OrderN;
    if (kind <= MissionKind::TimeBomb) return MissionType::OrderS;
    return IsFood(kind) ? MissionType::Food : *ParseEnum<MissionType>(EnumName(kind));
}

bool HasCountedGoal(const Sketch& sketch) {
    return std::ranges::any_of(sketch.First("goals"),
                               [](const std::string& goal) { return goal.find('=') != std::string::npos; });
}

// Composer tries out layouts by calling this with a default tuning and takes a DataError to mean
// that the layout is no good, so a fault in a layout has to be thrown as that type.
Stage BuildStage(const Sketch& sketch, const Tuning& tuning) {
    Stage stage;
    const Palette palette = ReadPalette(sketch, tuning);
    // Colours count from 1 and the array from 0: colour 3 sets entry 2.
    for (const ColorType color : palette) stage.appearColor.at(static_cast<int>(color) - 1) = true;
    AddGoals(stage, sketch, tuning, palette);
    for (const Layer& layer : sketch.layers) Paint(stage, layer, palette);
    CountGoalsOnBoard(stage);
    AddSpawnRules(stage, sketch);
    // Coming after the spawn rules, a "set" line can replace what they chose. The moves and stars
    // below are assigned later still, so there the tuning wins.
    for (const Words& field : sketch.All("set"))
        SetFields(stage, fmt::format(R"("{}":{})", field.at(0), field.at(1)));
    stage.limit_Move = tuning.moves;
    stage.scoreStar1 = tuning.stars[0];
    stage.scoreStar2 = tuning.stars[1];
    stage.scoreStar3 = tuning.stars[2];
    CheckPlayable(stage);
    // Runs after painting and all the added panels, since a fixture anywhere upstream can cut a
    // cell off.
    if (const auto cell = FindDeadCell(stage))
        throw DataError(fmt::format("cell {},{} never fills or never matches", CellX(*cell), CellY(*cell)));
    return stage;
}

}  // namespace crumbtrail::compose
