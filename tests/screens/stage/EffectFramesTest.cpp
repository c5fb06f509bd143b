/*
 * Plays one effect after another on a quiet board and saves each as a row of cropped screenshots.
 * SetUp skips the tests unless the environment names a folder. Film does the work for all of them:
 * it enters a fresh board, lets it calm down, starts the effect and shoots at fixed moments. The
 * tests supply the names and the calls to film, and FilmSwap adds boards with two special pieces
 * to swap.
 */
#include <array>
#include <filesystem>

#include "engine/StageTest.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/effects/LineEffect.h"
#include "platform/draw/Screenshot.h"
#include "screens/stage/StageScreenFixture.h"

// Strips of frames of every effect on the stage screen, for judging how they look: one picture for each
// effect, in the folder `effects` below the one that CRUMBTRAIL_PICTURES names.

namespace crumbtrail {
namespace {

/// Seconds after the start at which the frames are taken: of an effect, and of a swap of two special pieces,
/// whose abilities take longer.
constexpr std::array kMoments{0.03f, 0.08f, 0.15f, 0.25f, 0.4f, 0.6f, 0.85f, 1.2f};
// Both lists have eight entries and must stay equally long: Film chooses between them in one
// expression, which needs one type, and sizes the strip by kMoments alone. Each must rise, because
// Film waits for the difference between neighbours.
constexpr std::array kSwapMoments{0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.2f, 1.6f, 2.2f};
/// Between two frames of a strip.
constexpr int kGap = 8;
/// Longer than the arrows that show at the start which way the pieces fall.
constexpr float kCalm = 2;

class EffectFramesTest : public StageScreenFixture {
protected:
    // A skip in SetUp keeps the test body from running as well, so Film can count on m_Folder
    // being set.
    void SetUp() override {
        const char* folder = std::getenv("CRUMBTRAIL_PICTURES");
        if (!folder) GTEST_SKIP() << "only draws pictures";
        m_Folder = std::filesystem::path(folder) / "effects";
        std::filesystem::create_directories(m_Folder);
    }

    static EffectManager& Effects() { return *EffectManager::Instance; }
    // Where the effects are placed, as a position on the board. Film centres its square on the
    // same cell, (4, 4), but through PointAt, as a point on the screen.
    static Vec3 Middle() { return Match().GetBoard(4, 4)->GetBoardPos(); }

    /// Starts `play` on that board at rest, and keeps a square of that many cells around the middle cell at
    /// each moment.
    void Film(std::string_view name, int cells, const std::function<void()>& play, const Stage& board,
              bool swapping = false) {
        Enter(board);
        // Without a swap to wait for, the arrows that show it which way the pieces fall are put off.
        if (!swapping) Match().SetStep(StepType::Wait);
        Wait(kCalm);
        const Vec2 middle = PointAt({4, 4});
        const float side = (PointAt({5, 4}).x - middle.x) * static_cast<float>(cells);
        play();
        float waited = 0;
        Image strip;
        for (int frame = 0; const float moment : swapping ? kSwapMoments : kMoments) {
            // The moments count from the start, the waits from the frame before: 0.03, then 0.05
            // to reach 0.08, then 0.07 to reach 0.15.
            Wait(moment - waited);
            waited = moment;
            const Screenshot shot = Screenshot::Take();
            // The upper left corner of the square: screen heights grow upwards, so half a side is
            // added to y before the point is turned into pixels.
            const Vec2 corner = shot.screenToPixels.Point(middle + Vec2{-side, side} / 2.f);
            const int pixels = static_cast<int>(side);
            // The strip is made once, with a slot for each frame and the gap after it: squares of
            // 350 pixels at 8 moments give 8 times 358, or 2864, by 350.
            if (frame == 0) strip = Image((pixels + kGap) * static_cast<int>(kMoments.size()), pixels);
            strip.Paste(
                shot.image.Crop(static_cast<int>(corner.x), static_cast<int>(corner.y), pixels, pixels),
                (pixels + kGap) * frame++, 0);
        }
        strip.SavePng((m_Folder / fmt::format("{}.png", name)).string());
        // The abilities that a swap sets off may outlast the last frame; they are played out
        // before the next board is entered.
        if (swapping) Settle();
    }

    // Board is the function below, which hides the type of that name inside this class. The empty
    // list leaves the middle without special pieces.
    void Film(std::string_view name, int cells, const std::function<void()>& play) {
        Film(name, cells, play, Board({}));
    }

    /// A full board without a match whose middle holds these special pieces, from (3, 4) on.
    static Stage Board(std::initializer_list<ItemType> specials) {
        Stage stage = FullStage();
        stage.defaultSpawnLine = Stage::kEveryLine;
        // The first piece goes to (3, 4) and the second to (4, 4), the pair that FilmSwap swaps.
        int column = 3;
        for (const ItemType special : specials) SetPiece(stage, {column++, 4}, special);
        return stage;
    }

    /// Swaps two special pieces at (3, 4) and (4, 4) into each other.
    void FilmSwap(std::string_view name, ItemType left, ItemType right) {
        // Nine cells around (4, 4) reach from column 0 to column 8, four and a half cells to each
        // side, and so take in abilities that cross the whole board.
        Film(
            name, 9,
            [this] {
                Swap({3, 4}, {4, 4});
            },
            Board({left, right}), true);
    }

    std::filesystem::path m_Folder;
};

using E = EffectManager;

TEST_F(EffectFramesTest, OfThePieces) {
    // The table's type admits effects that take a position and nothing more. The name becomes the
    // file name, and all tests write to one folder, so a name used twice would overwrite the
    // earlier picture.
    const std::pair<const char*, void (E::*)(Vec3)> plain[] = {{"switch", &E::SwitchEffect},
                                                               {"change", &E::ItemChangeEffect},
                                                               {"spiral", &E::SpiralEffect},
                                                               {"donut", &E::DonutEffect},
                                                               {"chameleon", &E::ChameleonEffect},
                                                               {"big_burst", &E::BigBrustEffect},
                                                               {"block", &E::BlockEffect},
                                                               {"bomb_big", &E::BombBigEffect},
                                                               {"rainbow_x2", &E::RainbowX2Effect},
                                                               {"cash_item", &E::CashItemEffect},
                                                               {"hammer", &E::HammerEffect},
                                                               {"smoke", &E::SmokeEffect},
                                                               {"jam", &E::JamEffect},
                                                               {"tree", &E::S_TreeEffect},
                                                               {"jewel_tree", &E::JewelTreeEffect},
                                                               {"magic_color", &E::MagicColorEffect}};
    for (const auto& [name, effect] : plain)
        Film(name, 5, [effect = effect] { (Effects().*effect)(Middle()); });
}

TEST_F(EffectFramesTest, OfThePiecesOfAColour) {
    const std::pair<const char*, void (E::*)(Vec3, ColorType)> coloured[] = {
        {"burst", &E::BrustEffect},        {"burst_not_piece", &E::BrustEffet_NotPiece},
        {"line_bomb", &E::LineBombEffect}, {"time_bomb", &E::TimeBombEffect},
        {"bomb", &E::BombEffect},          {"bonus_bomb", &E::BonusBombEffect}};
    for (const auto& [name, effect] : coloured)
        Film(name, 5, [effect = effect] { (Effects().*effect)(Middle(), ColorType::PURPLE); });
}

TEST_F(EffectFramesTest, OfThePanels) {
    const std::pair<const char*, void (E::*)(Vec3, int)> panels[] = {{"wafer", &E::WaferEffect},
                                                                     {"wafer_2", &E::WaferEffect2},
                                                                     {"bread", &E::BreadEffect},
                                                                     {"bread_2", &E::BreadEffect2},
                                                                     {"lolly_cage", &E::LollyCageEffect},
                                                                     {"lolly_cage_2", &E::LollyCageEffect2},
                                                                     {"ice_cage", &E::IceCageEffect},
                                                                     {"ice_cream", &E::IceCreamEffect},
                                                                     {"cake", &E::CakeEffect},
                                                                     {"cracker", &E::CrackerEffect},
                                                                     {"bottle", &E::BottleEffect},
                                                                     {"bottle_2", &E::BottleEffect2},
                                                                     {"bottle_3", &E::BottleEffect3},
                                                                     {"stele_hide", &E::SteleHideEffect}};
    for (const auto& [name, effect] : panels)
        Film(name, 5, [effect = effect] { (Effects().*effect)(Middle(), 2); });
}

TEST_F(EffectFramesTest, OfTheLines) {
    // The line effect is fetched inside the lambda, and so after Film has entered the board, not
    // before.
    Film("line_x", 9, [] { Effects().GetLineEffect()->LineXEffect(Middle(), ColorType::BLUE); });
    Film("line_y", 9, [] { Effects().GetLineEffect()->LineYEffect(Middle(), ColorType::GREEN); });
    Film("line_c", 9, [] { Effects().GetLineEffect()->LineCEffect(Middle(), ColorType::RED, false); });
}

TEST_F(EffectFramesTest, OfSpecialPiecesSwappedIntoEachOther) {
    using enum ItemType;
    FilmSwap("swap_line_line", Line_X, Line_Y);
    FilmSwap("swap_line_bomb", Line_X, Bomb);
    FilmSwap("swap_bomb_bomb", Bomb, Bomb);
    FilmSwap("swap_butterfly_line", Butterfly, Line_Y);
    FilmSwap("swap_rainbow_piece", Rainbow, Normal);
    FilmSwap("swap_rainbow_line", Rainbow, Line_X);
    FilmSwap("swap_rainbow_rainbow", Rainbow, Rainbow);
}

}  // namespace
}  // namespace crumbtrail
