/*
 * Builds stages from a seeded random stream and hands out the first one that passes the
 * playability check. Each try starts from a blank stage and lays the ground first, then gravity,
 * bodies, machines, blockers and pieces, with the number's remainder of 4 deciding which steps
 * run. The steps share the stage and a set of taken cells, which the ground, body, machine and
 * blocker steps consult before they lay a panel. All draws come from one stream, so adding,
 * dropping or reordering a single draw changes the stages that the numbers give.
 */
#include "autoplay/library/RandomStage.h"

#include <algorithm>
#include <bitset>

#include "foundation/common/DataError.h"
#include "foundation/stage/Footprint.h"
#include "foundation/stage/checks/StageChecks.h"
#include "platform/core/RandomStream.h"

namespace crumbtrail::autoplay {
namespace {

using enum ItemType;
using enum PanelType;

class Generator {
public:
    // The stream is seeded by the number alone, which makes a stage repeatable. For 7 the mix is
    // 3, so every step but the oddities runs; for 1,000,000 it is 0, so that stage gets ground,
    // perhaps gravity, and oddities.
    explicit Generator(int number) : m_Random(number), m_Mix(number % 4), m_Odd(number >= kFirstOddStage) {}

    /// Not every try can be played: its gravity may run in a circle.
    Stage Try() {
        // Clears what a refused try left behind. The random stream is not reset, so the next try
        // draws something new.
        m_Stage = {};
        m_Taken.reset();
        LayGround();
        if (Chance(50)) LayGravity();
        if (m_Mix >= 2) {
            LayBodies();
            LayMachines();
            LayBlockers();
            SetSpawnRules();
        }
        if (m_Mix >= 1) LayPieces();
        if (m_Odd) AddOddities();
        return m_Stage;
    }

private:
    // `Int` leaves out its upper bound, as its use for indices in `AnyCell` shows, hence the + 1:
    // `Between(1, 2)` gives 1 or 2.
    int Between(int least, int most) { return m_Random.Int(least, most + 1); }
    bool Chance(int percent) { return m_Random.Int(0, 100) < percent; }
    int AnyCell() { return m_Random.Int(0, kCellCount); }
    template <typename T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[m_Random.Int(0, static_cast<int>(choices.size()))];
    }
    /// Half the time none, so that stages differ in kind.
    int Some(int most) { return Chance(50) ? Between(1, most) : 0; }

    // The reference is meant for use at once, as in `LayBelt`; another panel added to the same
    // cell may move the list's entries.
    PanelData& Add(int cell, PanelType type, int defence = -1, int value = 0) {
        return m_Stage.panels[cell].listinfo.emplace_back(PanelData{type, defence, value});
    }
    /// On up to `most` cells that a piece can stand on, and that it can no longer if `fills`.
    void Scatter(PanelType type, int most, int mostDefence, bool fills) {
        // The count is of tries, not of panels: a cell that is refused uses up its turn, so fewer
        // may be laid than were drawn.
        for (int count = Some(most); count > 0; --count) {
            const int cell = AnyCell();
            // Belts leave their cells untaken so that other panels can lie on them, which is why a
            // filling panel has to look for a belt itself.
            if (m_Taken[cell] || (fills && m_Stage.panels[cell].Find(ConveyerBelt))) continue;
            Add(cell, type, mostDefence > 0 ? Between(1, mostDefence) : -1);
            // Only untaken cells get this far, so storing false here cannot wipe out an earlier
            // mark.
            m_Taken[cell] = fills;
        }
    }

    void LayGround() {
        m_Stage.colors.fill(ColorType::Rnd);
        // Each cell gets one ground panel, and a hole below replaces the whole list. That is why
        // the ground comes first: run later, this would wipe out the panels of other steps.
        for (Pannels& cell : m_Stage.panels) cell.listinfo = {{Default_Full, -1}};
        for (int count = Some(16); count > 0; --count) {
            const int cell = AnyCell();
            m_Stage.panels[cell].listinfo = {{Default_Empty, -1}};
            m_Taken.set(cell);
        }
        Scatter(Fixed_Block, 6, 0, true);
        for (bool& line : m_Stage.defaultSpawnLine) line = Chance(92);
        std::fill_n(m_Stage.appearColor.begin(), Between(4, kColorCount), true);
        m_Stage.limit_Move = Between(8, 25);
        m_Stage.isOrderNMission = true;
        m_Stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, Between(20, 150)}};
    }

    void LayGravity() {
        const auto anySide = [this] { return static_cast<DROP_DIR>(m_Random.Int(0, 4)); };
        m_Stage.isUseGravity = true;
        // One draw serves the whole board; the patches and extra sides below then vary it.
        m_Stage.DropDirs.assign(kCellCount, {anySide()});
        for (int patch = Between(0, 2); patch > 0; --patch) {
            // Patches may overlap, and the later one wins, since it replaces a cell's sides
            // instead of adding to them.
            const Footprint area{Between(1, kBoardSize), Between(1, kBoardSize)};
            const int origin = AnyCell();
            const DROP_DIR side = anySide();
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (area.Covers(origin, cell)) m_Stage.DropDirs[cell] = {side};
            }
        }
        for (int count = Some(5); count > 0; --count) {
            std::vector<DROP_DIR>& sides = m_Stage.DropDirs[AnyCell()];
            // A side that the cell already has is not added twice, so this turn may change
            // nothing.
            if (const DROP_DIR side = anySide(); std::ranges::count(sides, side) == 0) sides.push_back(side);
        }
    }

    /// The cells of a body of that shape somewhere, or none if the place is taken.
    std::vector<int> Room(Footprint shape) {
        // The cells come in the order of the shape's parts, and callers rely on it: `LayBodies`
        // numbers the parts by it and `LayBelt` finds its ends by it. When the shape does not fit
        // or meets a taken cell, the list is empty and the callers' loops lay nothing.
        const int origin = AnyCell();
        std::vector<int> cells;
        for (int part = 0; shape.FitsAt(origin) && part < shape.CellCount(); ++part) {
            if (m_Taken[cells.emplace_back(shape.Cell(origin, part))]) return {};
        }
        return cells;
    }

    void LayBodies() {
        const int shape = Between(1, 5);
        const std::vector<int> stele = Chance(40) ? Room(*SteleFootprint(shape)) : std::vector<int>();
        // Every part stores the index of the body's first cell, which ties the parts together.
        // `front()` is read only inside the loop, so an empty list does no harm.
        for (const int cell : stele) {
            Add(cell, Stele, shape, stele.front());
            Add(cell, Stele_Hide, Between(1, 2));
        }
        for (const PanelType first : {Cake_A, JewelTree_A}) {
            if (Chance(50)) continue;
            // The type goes up by one for each cell, so the part types must follow one another in
            // the enum in the order in which the footprint lists its cells.
            int type = static_cast<int>(first);
            for (const int cell : Room(kQuarteredFootprint)) {
                Add(cell, PanelType{type++}, Chance(80) ? 3 : Between(1, 4));
                m_Taken.set(cell);
            }
        }
    }

    void LayBelt(int pair) {
        const bool across = Chance(50), forwards = Chance(50);
        const int length = Between(2, 6);
        // A length of at least 2 keeps the first and last cell apart, so a belt always has both a
        // start and an end.
        std::vector<int> cells = Room(across ? Footprint{length, 1} : Footprint{1, length});
        if (!forwards) std::ranges::reverse(cells);
        // Gives 0 for across, 1 for down, and 2 more when reversed. The way out is the opposite
        // side: a reversed belt down the board has 3 as its way in and (3 + 2) % 4 = 1 as its way
        // out.
        const int in = (across ? 0 : 1) + (forwards ? 0 : 2);
        for (const int cell : cells) {
            using enum ConveyerBeltType;
            const ConveyerBeltType type = cell == cells.front() ? Start : cell == cells.back() ? End : Mid;
            Add(cell, ConveyerBelt)
                .SetBeltInfo({type, ConveyerBeltDir{in}, ConveyerBeltDir{(in + 2) % 4}, pair});
        }
    }

    void LayMachines() {
        for (int pair = Some(3); pair > 0; --pair) LayBelt(pair);
        for (int pair = Some(3); pair > 0; --pair) {
            const int in = AnyCell(), out = AnyCell();
            // Both ends are tested before either is laid, so a way in never stands without its way
            // out. A skipped pair leaves a gap in the numbers.
            if (m_Taken[in] || m_Taken[out]) continue;
            Add(in, Warp_In, -1, pair);
            Add(out, Warp_Out, -1, pair);
        }
        // Draws one type between two enum values and uses it for both tries, so the order of the
        // enum decides which creators can appear.
        Scatter(PanelType{Between(static_cast<int>(Creator_Key_TimeBomb), static_cast<int>(Creator_Food))}, 2,
                0, true);
        Scatter(Creator_Empty, 1, 0, true);
        Scatter(FoodArrive, 9, 0, false);
        Scatter(JellyBearStart, 4, 0, false);
    }

    /// From the floor upwards.
    void LayBlockers() {
        // The calls set the order of panels within a cell. The cages come last, so they keep off
        // every cell that a filling panel has taken.
        Scatter(Wafer_floor, 20, 3, false);
        Scatter(Jam, 4, 0, false);
        Scatter(MagicColor, 3, 0, false);
        Scatter(Bread_Block, 5, 5, true);
        Scatter(IceCream_Block, 3, 3, true);
        Scatter(IceCream_Creator, 1, 0, true);
        // For `Cracker` and `Ring` the defence holds a color number, hence the bound taken from
        // `ColorType`.
        Scatter(Cracker, 3, static_cast<int>(ColorType::Rnd), true);
        Scatter(Ring, 2, static_cast<int>(ColorType::Rnd), true);
        Scatter(S_Tree, 2, 3, true);
        Scatter(Lolly_Cage, 4, 3, false);
        Scatter(Ice_Cage, 4, 3, false);
        Scatter(Bottle_Cage, 3, 3, false);
    }

    void SetSpawnRules() {
        Stage& s = m_Stage;
        // Writes straight into the stage's fields through the references, one group for each kind
        // of piece.
        const auto rule = [this](Stage::Lines& columns, int& most, int& interval, int& batch) {
            columns.fill(true);
            most = Some(3);
            interval = Between(0, 3);
            batch = Between(1, 2);
        };
        rule(s.foodSpawnLine, s.food_MaxExist, s.food_Interval, s.food_SpawnCnt);
        rule(s.SpiralSpawnLine, s.Spiral_MaxExist, s.Spiral_Interval, s.Spiral_SpawnCnt);
        rule(s.DonutSpawnLine, s.Donut_MaxExist, s.Donut_Interval, s.Donut_SpawnCnt);
        rule(s.TimeBombSpawnLine, s.TimeBomb_MaxExist, s.TimeBomb_Interval, s.TimeBomb_SpawnCnt);
        rule(s.MysterySpawnLine, s.Mystery_MaxExist, s.Mystery_Interval, s.Mystery_SpawnCnt);
        rule(s.ChameleonSpawnLine, s.Chameleon_MaxExist, s.Chameleon_Interval, s.Chameleon_SpawnCnt);
        rule(s.KeySpawnLine, s.Key_MaxExist, s.Key_Interval, s.Key_SpawnCnt);
        s.Bear_MaxExist = Some(3);
        s.Bear_Interval = Between(1, 3);
        s.Mystery_SettingType =
            MysterySettingType{Between(0, static_cast<int>(MysterySettingType::Mystery_Bear))};
        // The assignment inside the condition is intended: the flag and its goal are set together,
        // so neither appears alone.
        if ((s.isFoodMission = Chance(40)))
            s.missionInfo.push_back({MissionType::Food, MissionKind::StrawberryCake, Between(1, 4)});
        if ((s.isBearMission = Chance(30)))
            s.missionInfo.push_back({MissionType::Bear, MissionKind::Bear, Between(1, 4)});
    }

    void LayPieces() {
        // Mix 1 takes 10 to 50 pieces from the first list alone; the other mixes take up to 20,
        // about 60 in 100 of them from the second list.
        for (int count = m_Mix == 1 ? Between(10, 50) : Between(0, 20); count > 0; --count) {
            const ItemType type = m_Mix == 1 || Chance(40)
                                      ? OneOf({Butterfly, Line_X, Line_Y, Line_C, Bomb, Rainbow, Ghost})
                                      : OneOf({Donut, Spiral, JellyBear, TimeBomb, Mystery, Chameleon,
                                               JellyMon, Key, Misson_Food1, None});
            const bool colorless =
                type == Rainbow || type == Ghost || type == Donut || type == Spiral || IsFood(type);
            // Taken cells are not avoided here. A cell drawn twice keeps the later piece, and type
            // and color are set together so that nothing of the earlier one remains.
            const int cell = AnyCell();
            m_Stage.items[cell] = type;
            m_Stage.colors[cell] = colorless ? ColorType::None : ColorType::Rnd;
        }
    }

    /// What no designer would do, but the loader lets through: any panel on any other, with any defence.
    void AddOddities() {
        for (int count = Between(1, 15); count > 0; --count) {
            const PanelType type =
                OneOf({Default_Empty,    Fixed_Block, Bread_Block, IceCream_Block, S_Tree,
                       Cracker,          Ring,        Lolly_Cage,  Ice_Cage,       Bottle_Cage,
                       Wafer_floor,      Stele_Hide,  Jam,         MagicColor,     Creator_Empty,
                       Creator_Key_Food, Warp_In,     Warp_Out,    FoodArrive,     JellyBearStart});
            // `Cracker` and `Ring` start at 1 because their defence is a color number; the others
            // may also get -1 or 0.
            Add(AnyCell(), type, Between(type == Cracker || type == Ring ? 1 : -1, 3), Between(1, 3));
        }
        // Only `LayGravity` fills the list of sides, so without gravity there is no entry to add
        // to.
        if (!m_Stage.isUseGravity) return;
        for (int count = Some(12); count > 0; --count) m_Stage.DropDirs[AnyCell()].push_back(DROP_DIR::List);
    }

    RandomStream m_Random;
    int m_Mix;
    bool m_Odd;
    Stage m_Stage;
    std::bitset<kCellCount> m_Taken;  ///< By a hole, or by a panel in place of the piece.
};

}  // namespace

Stage RandomStage(int number) {
    // One generator serves all tries. A new one for each try would draw the same refused stage
    // again and never end.
    for (Generator generator(number);;) {
        Stage stage = generator.Try();
        try {
            CheckPlayable(stage);
            return stage;
        } catch (const DataError&) {
            // Only a `DataError` counts as a refusal; any other exception leaves the function.
            continue;
        }
    }
}

}  // namespace crumbtrail::autoplay
