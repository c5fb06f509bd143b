/*
 * Sends stages as JSON text through the reader and the playability check, and compares the exact
 * message that comes back. Verdict turns a text into either the accepted marker or the error's own
 * words, so the tests come down to comparing strings. The table tests change one fresh BusyStage
 * per row and write it out with ToJson, which puts the writer in the path as well as the reader.
 * The last test hands the same Verdict to the fuzzer, with both sample stages as seeds.
 */
#include <gmock/gmock.h>

#include "foundation/json/Json.h"
#include "foundation/stage/SampleStages.h"
#include "foundation/stage/checks/StageChecks.h"
#include "support/Fuzz.h"

namespace crumbtrail {
namespace {

using enum DROP_DIR;
using enum PanelType;

// Compared as the content of a std::string, so it must differ from every message that a DataError
// can carry.
constexpr const char* kAccepted = "accepted";

// Reading and checking share one try block, so a row need not say which of the two refused the
// text. Only DataError is turned into a verdict; an exception of another type leaves the function
// and fails the test.
std::string Verdict(const std::string& text) {
    try {
        CheckPlayable(FromJson<Stage>(text));
        return kAccepted;
    } catch (const DataError& error) {
        return error.what();
    }
}

// Replaces the whole list, so the tile goes together with whatever lay on it.
void MakeHole(Stage& stage, int cell) {
    stage.panels[cell].listinfo = {{Default_Empty, -1}};
}

// Cutting the list to one entry keeps the tile and drops the rest, so the new belt lands at
// listinfo[1], the index that the expected messages name. The out side is fixed to Right and the
// number to 45, the one BusyStage gives its own belt, so the piece counts as part of that belt.
void SetBelt(Stage& stage, int cell, ConveyerBeltType type, ConveyerBeltDir in) {
    stage.panels[cell].listinfo.resize(1);
    AddPanel(stage, cell, ConveyerBelt).SetBeltInfo({type, in, ConveyerBeltDir::Right, 45});
}

/// A change to `BusyStage` and the verdict on it.
struct StageCase {
    // A plain function pointer, so the lambdas in the tables can't capture anything.
    void (*change)(Stage&);
    // The full message, or kAccepted.
    const char* verdict;
};

// Builds a new BusyStage for each row, so changes never add up. The rows have no names; a failure
// prints their position, counted from 0.
void ExpectVerdicts(std::initializer_list<StageCase> cases) {
    int row = 0;
    for (const StageCase& one : cases) {
        Stage stage = BusyStage();
        one.change(stage);
        // The trip through text means that the check sees what a saved stage would hold, not the
        // object that the row changed.
        EXPECT_EQ(Verdict(ToJson(stage)), one.verdict) << "row " << row;
        ++row;
    }
}

// Byte positions count from 1: the second text has 15 bytes and ends too early, so the fault is at
// byte 16. The texts hold at most one field, which shows that a bad field is reported before any
// complaint about absent ones. A line break inside a name comes back as "?", keeping the message
// on one line. 2147483648 is one more than an int can hold, and 18446744073709551615 must be
// printed whole, not wrapped to a negative number.
TEST(StageChecks, MalformedTextNamesTheField) {
    const std::pair<const char*, const char*> kCases[] = {
        {"", "not valid JSON (at byte 1)"},
        {R"({"limit_Move":3)", "not valid JSON (at byte 16)"},
        {R"({"limit_Move":1e999})", "not valid JSON (a number is too large)"},
        {"[]", "expected an object, found array"},
        {R"({"items":["Normal"]})", "items: has 1 entries, needs 81"},
        {R"({"colors":null})", "colors: expected an array, found null"},
        {R"({"defaultSpawnLineY":[true,true]})", "defaultSpawnLineY: has 2 entries, needs 9"},
        {R"({"DropDirs":[["U"],["U","Up"]]})", R"(DropDirs[1][1]: unknown member name "Up")"},
        {R"({"missionInfo":[{"kind":"two\nlines"}]})",
         R"(missionInfo[0].kind: unknown member name "two?lines")"},
        {R"({"missionType":3})", "missionType: expected a string, found number"},
        {R"({"isUseGravity":1})", "isUseGravity: expected true or false, found number"},
        {R"({"limit_Move":2.5})", "limit_Move: expected a whole number, found number"},
        {R"({"limit_Move":2147483648})",
         "limit_Move: 2147483648 is out of range (-2147483648 to 2147483647)"},
        {R"({"limit_Move":18446744073709551615})",
         "limit_Move: 18446744073709551615 is out of range (-2147483648 to 2147483647)"},
    };
    // The text itself labels a failing row.
    for (const auto& [text, verdict] : kCases) EXPECT_EQ(Verdict(text), verdict) << text;
}

// Several rows sit right at a limit: 81 is one past the last cell, and a limit_Move of -1 is
// refused while 0 is accepted further down. AddPanel appends after the tile, so the ring on cell 3
// is listinfo[1]. The food goal is missionInfo[1] because BusyStage adds it behind the goal of
// PlainStage.
TEST(StageChecks, RefusesValuesThatCannotBePlayed) {
    ExpectVerdicts({
        {[](Stage& s) { s.appearColor.fill(false); }, "appearColor: no colour is in play"},
        {[](Stage& s) { s.panels = {}; }, "panels: no cell has a tile (Default_Full)"},
        {[](Stage& s) { s.limit_Move = -1; }, "limit_Move: -1 is out of range (0 or more)"},
        {[](Stage& s) { s.Key_Interval = -4; }, "Key_Interval: -4 is out of range (0 or more)"},
        {[](Stage& s) { s.focus[1] = 81; }, "focus[1]: 81 is out of range (0 to 80)"},
        {[](Stage& s) { s.items[2] = ItemType::CondItem_Last; }, "items[2]: CondItem_Last is no piece"},
        {[](Stage& s) { s.JewelTreeItem[3] = ItemType::None; }, "JewelTreeItem[3]: None is no piece"},
        {[](Stage& s) { s.missionInfo[1].kind = MissionKind::Donut; },
         "missionInfo[1].kind: a food goal needs a food, not Donut"},
        {[](Stage& s) { AddPanel(s, 3, Ring, 0); },
         "panels[3].listinfo[1].defence: 0 is out of range (1 to 7)"},
    });
}

// Cells count row by row, nine to a row, and messages give (column,row): cell 38 is 4 * 9 + 2, so
// (2,4). In BusyStage the part is the last entry of its cell, so pop_back removes it and leaves
// the tile. The fault is reported at a part that remains: without the tree's cell 7, the message
// comes from cell 8. In the fork row, the new end at 55 lies under 46 and takes in from its top,
// while 46 already leads on to 47.
TEST(StageChecks, RefusesBrokenBodiesAndBelts) {
    ExpectVerdicts({
        {[](Stage& s) { s.panels[10].listinfo.pop_back(); },
         "panels[0].listinfo[1]: the cake is missing its Cake_D at (1,1)"},
        {[](Stage& s) { s.panels[7].listinfo.pop_back(); },
         "panels[8].listinfo[1]: the jewel tree is missing its JewelTree_A at (7,0)"},
        {[](Stage& s) { AddPanel(s, 26, Cake_A, 3); },
         "panels[26].listinfo[1]: the cake is partly off the board"},
        {[](Stage& s) { AddPanel(s, 18, JewelTree_D, 1); },
         "panels[18].listinfo[1]: the jewel tree is partly off the board"},
        {[](Stage& s) { s.panels[38].listinfo.pop_back(); },
         "panels[27].listinfo[1]: the stele is missing its cell at (2,4)"},
        {[](Stage& s) { AddPanel(s, 30, Stele, 4, 27); },
         "panels[30].listinfo[1]: lies outside the stele at (0,3)"},
        {[](Stage& s) { AddPanel(s, 72, Stele, 2, 72); },
         "panels[72].listinfo[1]: the stele is partly off the board"},
        {[](Stage& s) { AddPanel(s, 72, Stele, 6, 72); },
         "panels[72].listinfo[1].defence: 6 is out of range (1 to 5)"},
        {[](Stage& s) { AddPanel(s, 72, Stele, 1, 81); },
         "panels[72].listinfo[1].value: 81 is out of range (0 to 80)"},
        {[](Stage& s) { AddPanel(s, 28, Stele, 1, 28); },
         "panels[28].listinfo[2]: a second Stele in one cell"},
        {[](Stage& s) { s.panels[47].listinfo.pop_back(); },
         "panels[45].listinfo[1]: the belt start has no end with WaropIndex 45"},
        {[](Stage& s) { s.panels[46].listinfo.pop_back(); },
         "panels[45].listinfo[1]: the belt breaks off at (0,5)"},
        {[](Stage& s) { SetBelt(s, 55, ConveyerBeltType::End, ConveyerBeltDir::Top); },
         "panels[46].listinfo[1]: the belt forks at (1,5)"},
        {[](Stage& s) { s.panels[46].listinfo[1].addData = R"({"Dir_In":"Up"})"; },
         R"(panels[46].listinfo[1].addData: Dir_In: unknown member name "Up")"},
    });
}

// List counts as no side: alone it leaves the cell without one, and beside D it doesn't stop the D
// from being followed.
TEST(StageChecks, RefusesGravityThatLeadsNowhere) {
    ExpectVerdicts({
        {[](Stage& s) { s.DropDirs.pop_back(); }, "DropDirs: has 80 entries, needs 81"},
        {[](Stage& s) { s.DropDirs[12] = {List}; }, "DropDirs[12]: the cell has no drop side"},
        {[](Stage& s) {
             // One turned side is enough to close a circle, because the cells around 12 keep the
             // gravity that BusyStage gave them.
             s.DropDirs[12] = {List, D};
         },
         "DropDirs[12]: the cells from (3,1) on feed one another in a circle"},
        // Across the hole at 40.
        {[](Stage& s) { s.DropDirs[31] = s.DropDirs[40] = {D}; },
         "DropDirs[40]: the cells from (4,4) on feed one another in a circle"},
        // The warp's exit is moved upstream of its own entrance.
        {[](Stage& s) { AddPanel(s, 62, Warp_Out, -1, 1); },
         "DropDirs[62]: the cells from (8,6) on feed one another in a circle"},
        // The second side of 41 leads to two holes that point at each other.
        {[](Stage& s) {
             // Cell 40 is a hole in BusyStage already, so this makes 39 and 40 a pair of
             // neighbouring holes.
             MakeHole(s, 39);
             s.DropDirs[40] = {L};
             // 39 now points right to 40, which points left to 39. The cells below them, 48 and
             // 49, are turned to the right as well, so that they don't lead up into the holes.
             s.DropDirs[39] = s.DropDirs[48] = s.DropDirs[49] = {R};
         },
         "DropDirs[39]: the cells from (3,4) on feed one another in a circle"},
    });
}

// The first row changes nothing: if BusyStage itself were refused, the tables of refusals above
// would prove little. Growing the goals to five adds three default entries behind the two real
// ones, and these must not count as faults.
TEST(StageChecks, AcceptsOddStagesThatPlay) {
    ExpectVerdicts({
        {[](Stage&) {}, kAccepted},
        {[](Stage& s) { s.missionInfo.clear(); }, kAccepted},
        {[](Stage& s) { s.missionInfo.resize(5); }, kAccepted},
        {[](Stage& s) { s.limit_Move = 0; }, kAccepted},
        {[](Stage& s) { s.defaultSpawnLineY.reset(); }, kAccepted},
        {[](Stage& s) { AddPanel(s, 3, Warp_Out, -1, 9); }, kAccepted},
        {[](Stage& s) { SetBelt(s, 45, ConveyerBeltType::Mid, ConveyerBeltDir::Left); }, kAccepted},
        // A circle is harmless with a wall or a choice of sides in it, among holes, or when gravity is off.
        {[](Stage& s) { s.DropDirs[12] = {D}, AddPanel(s, 12, Fixed_Block); }, kAccepted},
        {[](Stage& s) {
             // The D alone closes a circle here, as the row for {List, D} shows. L is a real
             // second side, so the cell has another way.
             s.DropDirs[12] = {D, L};
         },
         kAccepted},
        {[](Stage& s) { s.DropDirs[75] = {R}, s.DropDirs[76] = {L}, MakeHole(s, 75), MakeHole(s, 76); },
         kAccepted},
        {[](Stage& s) { s.DropDirs[12] = {D}, s.isUseGravity = false; }, kAccepted},
    });
}

// Collects the names of several enums in one list, in the order of the template arguments. The
// names are copied into strings, so the result doesn't depend on the enum tables.
template <typename... Enums>
std::vector<std::string> MemberNames() {
    std::vector<std::string> names;
    // Generic, because the list of members may have a different type for each enum.
    const auto add = [&names](auto members) {
        for (const auto& member : members) names.emplace_back(member.name);
    };
    (add(AllMembers<Enums>()), ...);
    return names;
}

// Checks two promises on each input: a verdict never spans two lines, and an accepted stage
// survives being written and read again.
TEST(StageFuzz, AnyTextIsRefusedInOneLineOrReadsBackTheSame) {
    const std::vector<std::string> outcomes = Fuzz(
        {.seeds = {ToJson(BusyStage()), ToJson(PlainStage())},
         .words =
             MemberNames<PanelType, ItemType, MissionType, DROP_DIR, ConveyerBeltType, ConveyerBeltDir>(),
         .run = [](const std::string& input) {
             std::string verdict = Verdict(input);
             EXPECT_EQ(verdict.find('\n'), std::string::npos);
             if (verdict == kAccepted) {
                 // Verdict throws its stage away, so the text is read a second time.
                 const auto stage = FromJson<Stage>(input);
                 // Compares stages and not texts, since an accepted input may be spaced or ordered
                 // differently from what ToJson writes.
                 EXPECT_TRUE(FromJson<Stage>(ToJson(stage)) == stage);
             }
             return verdict;
         }});
    // Without one accepted input the round trip above would never have run, and the test would
    // pass without showing anything about it.
    EXPECT_THAT(outcomes, testing::Contains(kAccepted));
}

}  // namespace
}  // namespace crumbtrail
