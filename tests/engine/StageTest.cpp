/*
 * Turns boards drawn as text into stages, plays them on the real rules through the pointer, and
 * draws the result back as text so that a test can compare pictures. The constructor starts the
 * game once for each test, and `Start` may then begin any number of stages in it. `Start` returns
 * without stepping a frame, which lets a test act in mid-fall; `Settle` does the stepping.
 */
#include "engine/StageTest.h"

#include "engine/RulesScene.h"
#include "foundation/stage/checks/StageChecks.h"

namespace crumbtrail {
namespace {

/// By `ColorType` and by `DROP_DIR`.
constexpr std::string_view kColorSigns = "*RYGBPO?";
constexpr std::string_view kSideSigns = "UDLR";
constexpr float kLongestTurn = 120;

// Rows may be short or missing. What they leave out reads as a space, which is a hole to `StageOf`
// and no side at all to `SetGravity`.
char SignAt(const Rows& rows, int cell) {
    const std::size_t x = CellX(cell), y = CellY(cell);
    return y < rows.size() && x < rows[y].size() ? rows[y][x] : ' ';
}

char SignOf(const Board& cell) {
    // The piece comes first, so one that lies on a panel shows its colour and not the panel.
    if (cell.m_Item) return kColorSigns[static_cast<int>(cell.m_Item->m_Color)];
    if (cell.IsHole()) return ' ';
    return cell.IsPanelFixed() ? '#' : '.';
}

}  // namespace

Stage StageOf(const Rows& rows) {
    Rows board = rows;
    if (board.size() < kBoardSize) {
        board.resize(kBoardSize);
        // Swapping the last two pieces gives PPPO, three in a row, so this row always offers a
        // move.
        board.back() = "     PPOP";
    }
    Stage stage = PlainStage();
    stage.defaultSpawnLine.fill(false);
    stage.missionInfo.front().count = 9999;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const char sign = SignAt(board, cell);
        // The place of a sign in the list is the number of its colour: R is 1, G is 3.
        if (const std::size_t color = kColorSigns.find(sign); color != std::string_view::npos) {
            stage.colors[cell] = static_cast<ColorType>(color);
        } else {
            stage.items[cell] = ItemType::None;
        }
        if (sign == ' ') stage.panels[cell].listinfo = {{PanelType::Default_Empty, -1}};
        if (sign == '#') AddPanel(stage, cell, PanelType::Fixed_Block);
    }
    return stage;
}

void SetGravity(Stage& stage, const Rows& sides) {
    UseGravity(stage);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::size_t side = kSideSigns.find(SignAt(sides, cell));
        if (side != std::string_view::npos) stage.DropDirs[cell] = {static_cast<DROP_DIR>(side)};
    }
}

void SetPiece(Stage& stage, CellAt at, ItemType type, std::optional<ColorType> color) {
    stage.items[CellIndex(at.x, at.y)] = type;
    if (color) stage.colors[CellIndex(at.x, at.y)] = *color;
}

StageTest::StageTest() {
    StartGame([](GameManager& game) { AddRules(Root(), game); });
}

void StageTest::Start(const Stage& stage) {
    CheckPlayable(stage);
    Match().StartGame(stage);
}

void StageTest::Play(const Stage& stage) {
    Start(stage);
    Settle();
}

void StageTest::Settle() {
    const auto settled = [] {
        const MatchState state = Match().m_MatchState;
        return Match().IsAtRest() || state == MatchState::GameClear || state == MatchState::GameFail;
    };
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(WaitUntil(settled, kLongestTurn)) << "stuck in step " << static_cast<int>(Match().m_StepType);
}

void StageTest::Drag(CellAt from, CellAt to) {
    Press(PointAt(from));
    MovePointer(PointAt(to));
    Release(PointAt(to));
}

void StageTest::Move(CellAt from, CellAt to) {
    Drag(from, to);
    Settle();
}

ItemType StageTest::KindAt(CellAt at) {
    return Cell(at).m_Item ? Cell(at).m_Item->m_ItemType : ItemType::None;
}

Rows StageTest::Picture(const Rows& shape) {
    Rows picture = shape;
    for (int y = 0; y < std::ssize(picture); ++y) {
        // `shape` gives only the size; its signs are all overwritten.
        for (int x = 0; x < std::ssize(picture[y]); ++x) picture[y][x] = SignOf(Cell({x, y}));
    }
    return picture;
}

}  // namespace crumbtrail
