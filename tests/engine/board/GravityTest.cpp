/*
 * Checks how pieces fall from cell to cell and how the arrows that show the way behave. Boards
 * come as text through `StageOf`, and `DropDirs` then names the sides that a cell takes its pieces
 * from. Tests that care only about the outcome use `Play`, which runs until the board rests; those
 * that watch a fall or a wave use `Start` or `ShowGravity` and step the frames themselves. Arrows
 * are read by their opacity through `ArrowAt`, or by the pixels that they leave in a picture.
 */
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include "engine/StageTest.h"
#include "engine/board/GravityDisplayer.h"
#include "foundation/stage/DataManager.h"
#include "platform/draw/Screenshot.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/render/Renderer.h"
#include "platform/draw/render/SoftwareCanvas.h"
#include "platform/scene/Scene.h"
#include "platform/system/Resources.h"

namespace crumbtrail {
namespace {

using Gravity = StageTest;

// `sides` names where a cell is fed from, the reverse of the way that pieces move: fed from L,
// `R.G.` ends as `..RG`. Left empty, the stage keeps its usual fall from above.
struct FallCase {
    const char* name;
    Rows before, after;
    Rows sides = {};
};

// clang-format off
const FallCase kFalls[] = {
    {"a column closes its gaps",           {"R", ".", "G", ".", "B", "."}, {".", ".", ".", "R", "G", "B"}},
    {"pieces pass over holes",             {"R", "G", " ", " ", "."},      {".", "R", " ", " ", "G"}},
    {"a wall holds up what lies on it",    {"R", "#", "."},                {"R", "#", "."}},
    {"a piece slides in below a wall",     {"#R", ".G"},                   {"#.", "RG"}},
    {"from the left as well",              {"R#", "G."},                   {".#", "GR"}},
    {"and falls on from there",            {"#R", ".G", ".B"},             {"#.", ".G", "RB"}},
    {"it falls straight while it can",     {"#R", ".."},                   {"#.", ".R"}},
    {"no slide where a piece is coming",   {"B ", ".R", ".G"},             {". ", ".R", "BG"}},
    {"upwards",                            {".", ".", "R", "G"},           {"R", "G", ".", "."}, Rows(kBoardSize, "D")},
    {"to the right",                       {"R.G."},                       {"..RG"},             {"LLLLLLLLL"}},
    {"to the left, over a hole",           {". R.G"},                      {"R G.."},            {"RRRRRRRRR"}},
    {"a slide under sideways gravity",     {"#.", "RG"},                   {"#R", ".G"},         {"LLLLLLLLL", "LLLLLLLLL"}},
    {"a slide under upward gravity",       {".G", "#R"},                   {"RG", "#."},         Rows(kBoardSize, "DD")},
    {"round two corners",                  {"R#.", "G#.", "..."},          {".#G", ".#R", "..."}, {"UUD", "UUD", "ULL"}},
};
// clang-format on

TEST_F(Gravity, PiecesComeToRestWhereTheirCellsLeadThem) {
    // In the last case the left column falls, the bottom row takes from its left and the right
    // column takes from below. G goes ahead of R all the way and so ends at the top.
    for (const FallCase& fall : kFalls) {
        SCOPED_TRACE(fall.name);
        Stage stage = StageOf(fall.before);
        if (!fall.sides.empty()) SetGravity(stage, fall.sides);
        Play(stage);
        EXPECT_EQ(Picture(fall.after), fall.after);
        for (const Board* cell : Match().m_ListBoard) {
            if (cell->m_Item) {
                // The positions must be equal, not just close: a fall has to end by setting the
                // piece exactly on its cell.
                EXPECT_EQ(cell->m_Item->Object().Position(), cell->GetBoardPos());
            }
        }
    }
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(Gravity, ACellWithSeveralSidesTakesFromWhicheverCanGive) {
    // Only the middle cell of the top row, index 1, is fed from both sides. The picture has the
    // shape of the rows that went in.
    const auto fedFromBothSides = [this](const Rows& rows) {
        Stage stage = StageOf(rows);
        UseGravity(stage);
        stage.DropDirs[1] = {DROP_DIR::L, DROP_DIR::R};
        Play(stage);
        return Picture(rows);
    };
    std::set<Rows> choices;
    for (int play = 0; play < 20; ++play) {
        EXPECT_EQ(fedFromBothSides({"..G"}), Rows{".G."});
        // Two free cells lie below the middle one, so it takes one piece, lets it fall and can
        // then take the other.
        EXPECT_EQ(fedFromBothSides({"R.G", "#.#", "#.#"}).front(), "...") << "it passes both on";
        choices.insert(fedFromBothSides({"R.G"}));
    }
    // With an even choice, 20 plays would show one side only about once in 500,000 runs.
    EXPECT_EQ(choices, (std::set<Rows>{{".RG"}, {"RG."}}));
}

TEST_F(Gravity, APieceDoesNotFallBackAndForthBetweenCellsThatFeedEachOther) {
    Stage stage = StageOf({"#", "R", "."});
    UseGravity(stage);
    // Once the piece has fallen to the bottom, this cell is empty again and has that same piece on
    // a side that feeds it. It must not take it back.
    stage.DropDirs[CellIndex(0, 1)] = {DROP_DIR::U, DROP_DIR::D};
    Play(stage);
    EXPECT_EQ(KindAt({0, 2}), ItemType::Normal);
}

TEST_F(Gravity, NewPiecesEnterOnlyWhereColumnAndRowAllowIt) {
    Stage stage = StageOf({".# #.", ".#.#."});
    // Columns 0 and 2 are on, and all later ones are off, which leaves column 4 empty.
    stage.defaultSpawnLine = {true, false, true};
    Play(stage);
    EXPECT_TRUE(Cell({0, 0}).m_Item && Cell({0, 1}).m_Item);
    EXPECT_TRUE(Cell({2, 1}).m_Item) << "below a hole";
    EXPECT_FALSE(Cell({4, 0}).m_Item || Cell({4, 1}).m_Item);

    UseGravity(stage);
    (*stage.defaultSpawnLineY)[1] = false;
    // With row 1 switched off, column 0 still fills from row 0. The open cell of column 2 has a
    // hole above it, so row 1 was its only entrance.
    Play(stage);
    EXPECT_TRUE(Cell({0, 1}).m_Item) << "it entered in the row above";
    EXPECT_FALSE(Cell({2, 1}).m_Item);
}

TEST_F(Gravity, TheTutorialsColoursComeFirstAndEndWithTheirStage) {
    Stage stage = StageOf({".", "."});
    stage.defaultSpawnLine[0] = true;
    stage.appearColor = {true};
    Start(stage);
    // The colours are set after `Start`, because starting a stage drops them, and before the first
    // frame, because new pieces take them as they enter.
    Board::isTutorialSeed = true;
    *Board::List_Seed = {ColorType::GREEN, ColorType::BLUE, ColorType::PURPLE};
    Settle();
    // Green enters first and falls to the bottom, and blue stops above it. Purple is left over,
    // yet the next stage must draw its only colour, red.
    EXPECT_EQ(Picture({"B", "G"}), (Rows{"B", "G"}));
    Play(stage);
    EXPECT_EQ(Picture({"R", "R"}), (Rows{"R", "R"}));
}

TEST_F(Gravity, MarkedStartsAreTheOnlyChainsThatMove) {
    Stage stage = StageOf({"R G", ". ."});
    UseGravity(stage);
    // The mark goes beside the sides of the bottom right cell. Once a stage has one, a chain
    // without it stands still, as the left column does.
    stage.DropDirs[CellIndex(2, 1)].push_back(DROP_DIR::List);
    Play(stage);
    EXPECT_EQ(Picture({"R .", ". G"}), (Rows{"R .", ". G"}));

    Play(StageOf({"R G", ". ."}));
    EXPECT_EQ(Picture({". .", "R G"}), (Rows{". .", "R G"})) << "the mark is gone with its stage";
}

TEST_F(Gravity, ALongFallSpeedsUpAndLandsWithOneSound) {
    Start(StageOf({"R", ".", ".", ".", ".", "."}));
    std::vector<int> framesPerCell;
    for (int y = 1; y <= 5; ++y) {
        // `m_DropAnim` is set on the cell that the piece is falling into, so counting the frames
        // until it clears times the fall cell by cell.
        ASSERT_TRUE(WaitUntil([y] { return Cell({0, y}).m_DropAnim; }));
        int frames = 0;
        for (; Cell({0, y}).m_DropAnim; ++frames) Step();
        framesPerCell.push_back(frames);
    }
    // The first cell must take more than twice as long as the last.
    EXPECT_GT(framesPerCell.front(), 2 * framesPerCell.back());
    EXPECT_EQ(m_Audio->Count("drop"), 1);
}

TEST_F(Gravity, APieceSentFarOffLandsAtOnceAndSaysSo) {
    struct Case {
        const char* name;
        float rise;
    };
    // Against the way the cell is fed a piece has arrived before it has moved.
    for (const Case& sent : {Case{"against its way", 12}, Case{"along its way", -12}}) {
        SCOPED_TRACE(sent.name);
        Play(StageOf({"R"}));
        // Only errors raised by the routine below may count, since exactly one is expected.
        m_Errors.clear();
        Board& cell = Cell({0, 0});
        Item& piece = *cell.m_Item;
        const Vec3 far = cell.GetBoardPos() + Vec3{0, sent.rise, 0};
        bool landed = false;
        // The piece is sent 12 units up or down, far beyond its cell. Either way a single frame
        // must end the routine, put the piece on the target and report it once.
        cell.StartRoutine(piece.DropAnim(
            far, false, false, nullptr, [&landed] { landed = true; }, DROP_DIR::U));
        Step();
        EXPECT_TRUE(landed);
        EXPECT_EQ(piece.Object().Position(), far);
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_NE(m_Errors.front().find("블록이 위로 이동 중이네...? U"), std::string::npos)
            << m_Errors.front();
    }
}

TEST_F(Gravity, AFallingPieceThatIsHitLeavesNoCellWaiting) {
    // Hits the cell after 0 to 19 frames of the fall, by turns removing the piece outright and
    // bursting it. A cell that went on waiting for the lost piece would keep the board from
    // resting, and `Settle` would fail.
    for (int frames = 0; frames < 20; ++frames) {
        Stage stage = StageOf({".", "."});
        stage.defaultSpawnLine[0] = true;
        Start(stage);
        ASSERT_TRUE(WaitUntil([] { return Cell({0, 0}).m_DropAnim; }));
        Step(frames);
        frames % 2 == 0 ? Cell({0, 0}).ItemDestroy()
                        : Cell({0, 0}).Brust(true, 0, true, false, ItemType::Bomb);
        Settle();
        EXPECT_TRUE(Cell({0, 0}).m_Item && Cell({0, 1}).m_Item) << "after " << frames << " frames";
    }
}

TEST_F(Gravity, PiecesAreUnseenBeyondTheEdgeAndOverHoles) {
    Stage stage = StageOf({".", " ", "."});
    stage.defaultSpawnLine[0] = true;
    Start(stage);
    // Mirroring the hole about the top cell gives the point one cell above the board, where new
    // pieces come from.
    const Vec2 hole = PointAt({0, 1}), outside = 2.f * PointAt({0, 0}) - hole;
    const Pixel background = Screenshot::Take({180, 320}).At(hole);
    while (!Match().IsAtRest()) {
        Step(2);
        const Screenshot shot = Screenshot::Take({180, 320});
        ASSERT_EQ(shot.At(outside), background);
        ASSERT_EQ(shot.At(hole), background);
    }
    // A piece did arrive below the hole, so the frames above had something to hide.
    EXPECT_TRUE(Cell({0, 2}).m_Item);
}

// Zero means that the arrow is not showing. The cell is fetched through the instance because
// `Match` is protected in the fixture.
float ArrowAt(CellAt at) {
    return MatchManager::Instance->GetBoard(at.x, at.y)->m_GravityDisplayer->target->m_Color.a;
}

TEST_F(Gravity, ArrowsRunDownTheChainPastWallsUntilAPieceIsPressed) {
    const Stage stage = StageOf({"R", "#", "G", "B"});
    Play(stage);
    Wait(0.1f);
    // The wave starts by itself once the board rests. It begins at the top of the chain and
    // reaches later cells in turn, passing the wall without lighting it.
    EXPECT_GT(ArrowAt({0, 0}), 0);
    EXPECT_EQ(ArrowAt({0, 2}), 0);
    Wait(0.3f);
    EXPECT_EQ(ArrowAt({0, 1}), 0);
    EXPECT_GT(ArrowAt({0, 2}), 0);

    // The third arrow was still dark at 0.1 s, so at this check it is little more than 0.6 s into
    // its run. Only the press can have put it out.
    Click(PointAt({0, 0}));
    Wait(0.32f);
    EXPECT_EQ(ArrowAt({0, 2}), 0) << "it would have run for 0.8 s";

    Match().ShowGravity();
    Wait(0.3f);
    Start(stage);
    EXPECT_EQ(ArrowAt({0, 0}), 0) << "a new stage starts without the arrows of the last";
}

TEST_F(Gravity, AnArrowOverAHolePlaysButLeavesTheSceneryInSight) {
    // The green piece holds the red one above the hole, so nothing but the arrow could change the
    // pixel there.
    const Stage stage = StageOf({"R", " ", "G"});
    Start(stage);
    const Vec2 hole = PointAt({0, 1});
    const Pixel background = Screenshot::Take({180, 320}).At(hole);
    Match().ShowGravity();
    float brightest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        brightest = std::max(brightest, ArrowAt({0, 1}));
        ASSERT_EQ(Screenshot::Take({180, 320}).At(hole), background) << "frame " << frame;
    }
    // Without this the test would also pass if the hole had no arrow at all.
    EXPECT_GT(brightest, 0.5f) << "the wave runs through the hole";
}

/// Every stage in the game's stage folder, by number.
std::vector<int> ShippedStageNumbers() {
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Data/Stage")) {
        const std::string name = entry.path().stem().string();
        int number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole name has to be a number: for `12a` the parse stops before the a, and the file
        // is left out.
        if (entry.path().extension() == ".txt" && error == std::errc{} && end == name.data() + name.size())
            numbers.push_back(number);
    }
    // A directory is listed in no set order. Sorting makes a run that takes only every seventh
    // stage pick the same ones each time.
    std::ranges::sort(numbers);
    return numbers;
}

/// Draws the drop arrows alone, as the board's masks leave them, in software. Unlike `Screenshot` it keeps
/// the atlas pages that it has read, so that a frame costs no reading.
class ArrowCamera {
public:
    explicit ArrowCamera(glm::ivec2 pixels) : m_Pixels(pixels) {}

    // Tiles and arrows can be compared only in the same units, so the test maps its tiles through
    // this too.
    Affine ScreenToPixels() const { return FitScreen(Scene::Current().ScreenSize(), m_Pixels); }

    /// The pixels that an arrow shows in now.
    std::vector<glm::ivec2> ArrowPixels() {
        std::set<const Graphic*> arrows;
        for (const Board* cell : MatchManager::Instance->m_ListBoard)
            arrows.insert(cell->m_GravityDisplayer->target);
        std::vector<std::pair<Graphic*, float>> hidden;
        for (Graphic* graphic : Scene::Current().Root().GetAllInChildren<Graphic>()) {
            // Everything else turns transparent for one picture, and its opacity is kept to be put
            // back. Masks stay as they are, since how they cut the arrows is what the picture has
            // to show.
            if (!graphic->AsMask() && !arrows.contains(graphic))
                hidden.emplace_back(graphic, std::exchange(graphic->m_Color.a, 0.0f));
        }
        m_Canvas.Clear(m_Pixels.x, m_Pixels.y);
        // Over black, and without the backdrop, every pixel that is not black is an arrow's.
        m_Renderer.Render(Scene::Current(), m_Pixels, Scene::Current().Backdrop());
        // This comes before the game steps again, so the stage plays on with its own opacities.
        for (const auto& [graphic, opacity] : hidden) graphic->m_Color.a = opacity;

        std::vector<glm::ivec2> lit;
        const Image& picture = m_Canvas.Picture();
        for (int y = 0; y < m_Pixels.y; ++y) {
            for (int x = 0; x < m_Pixels.x; ++x) {
                if (picture.At(x, y) != Pixel{0, 0, 0, 255}) lit.emplace_back(x, y);
            }
        }
        return lit;
    }

private:
    glm::ivec2 m_Pixels;
    // Declared before the renderer, which is built on it; members are set up in the order of their
    // declaration.
    SoftwareCanvas m_Canvas;
    Renderer m_Renderer{m_Canvas};
};

// The arrows wave over the tiles alone: not over a hole, and not past the last row or column of a board,
// however far they travel. Each shipped stage plays its wave once, and every few frames the picture is
// checked for arrow pixels beyond its tiles.
TEST_F(Gravity, NoArrowOfAShippedStageShowsBeyondTheTiles) {
#ifdef __SANITIZE_ADDRESS__
    constexpr int kStride = 7;  // the sanitizers make every frame many times slower
#else
    constexpr int kStride = 1;
#endif
    ArrowCamera camera({90, 160});
    // An arrow crosses its cell's edge some 0.3 s into its 0.8 s, and shows beyond it until nearly the end.
    constexpr int kFramesApart = 6;
    // The masks lie on whole pixels, so their edges may be up to half a pixel off the tiles'.
    constexpr float kSlack = 0.5f;
    const std::vector<int> numbers = ShippedStageNumbers();
    // An empty or misplaced folder would otherwise let the loop below pass without checking a
    // stage.
    ASSERT_GT(numbers.size(), 500u);
    for (std::size_t i = 0; i < numbers.size(); i += kStride) {
        SCOPED_TRACE("stage " + std::to_string(numbers[i]));
        Start(DataManager::LoadStage(numbers[i]));
        // The distance between two neighbouring cells is the width of a tile on the screen.
        const float cellSize = PointAt({1, 0}).x - PointAt({0, 0}).x;
        std::vector<Rect> tiles;
        for (const Board* cell : Match().m_ListBoard) {
            if (cell->IsHole()) continue;
            const Rect tile =
                camera.ScreenToPixels().Bounds(Rect::Around(ScreenPosition(cell->Object()), Vec2{cellSize}));
            tiles.push_back({tile.min - kSlack, tile.max + kSlack});
        }
        const auto onATile = [&tiles](glm::ivec2 pixel) {
            // A pixel is judged by its middle, hence the half added to its corner.
            return std::ranges::any_of(tiles,
                                       [&](const Rect& tile) { return tile.Contains(Vec2{pixel} + 0.5f); });
        };

        Match().ShowGravity();
        int arrowPixels = 0;
        int strayPixels = 0;
        for (float time = 0; time < 20; time += kFramesApart / 60.0f) {
            Step(kFramesApart);
            const std::vector<glm::ivec2> lit = camera.ArrowPixels();
            // Nothing may be lit in the first moments, so an empty picture ends the wave only
            // after the first second. The limit of 20 s stops one that never ends.
            if (lit.empty() && time > 1) break;
            arrowPixels += static_cast<int>(lit.size());
            for (const glm::ivec2 pixel : lit) {
                // Every stray pixel is counted, but only the first of a stage is reported, to keep
                // the output short.
                if (!onATile(pixel) && strayPixels++ == 0) {
                    ADD_FAILURE() << "an arrow shows at pixel " << pixel.x << ", " << pixel.y << " after "
                                  << time << " s";
                }
            }
        }
        EXPECT_GT(arrowPixels, 0) << "the arrows wave";
        EXPECT_EQ(strayPixels, 0);
    }
}

TEST_F(Gravity, TheArrowWaveEndsBetweenCellsThatFeedEachOther) {
    Stage stage = StageOf({"RG", "BY"});
    UseGravity(stage);
    // Each of the two bottom cells is fed from above and by the other, so a wave that followed
    // every feed would pass between them for ever.
    stage.DropDirs[CellIndex(0, 1)] = {DROP_DIR::U, DROP_DIR::R};
    stage.DropDirs[CellIndex(1, 1)] = {DROP_DIR::U, DROP_DIR::L};
    Play(stage);
    Wait(3);
    // An opacity is not negative, so a sum of zero means that both arrows are out.
    EXPECT_EQ(ArrowAt({0, 1}) + ArrowAt({1, 1}), 0);
}

}  // namespace
}  // namespace crumbtrail
