/*
 * Plays the opening of the given stages to picture their boards, and pastes the pictures into
 * sheets saved as PNG files. DrawContactSheets takes the numbers a sheetful at a time and has
 * OpeningBoard supply the tiles, which keep the order of the list.
 */
#include "compose/library/ContactSheets.h"

#include <fmt/core.h>

#include "autoplay/library/Play.h"
#include "foundation/stage/DataManager.h"
#include "platform/draw/Screenshot.h"

namespace crumbtrail::compose {
namespace {

constexpr int kColumns = 10;
constexpr int kRows = 5;
constexpr int kSide = 198;
// 198 * 16 / 9 is exactly 352, so nothing is lost to integer division.
constexpr int kScreenHeight = kSide * 16 / 9;
/// Where the square that holds the board starts on a screen of that size.
constexpr int kBoardTop = 92;

Image OpeningBoard(int number) {
    Image board;
    autoplay::PlayOptions options;
    options.script.emplace();
    options.atRest = [&board] {
        board = Screenshot::Take({kSide, kScreenHeight}).image.Crop(0, kBoardTop, kSide, kSide);
    };
    autoplay::PlayStage(DataManager::LoadStage(number), options);
    return board;
}

}  // namespace

void DrawContactSheets(const std::vector<int>& numbers, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (std::size_t first = 0; first < numbers.size(); first += kColumns * kRows) {
        Image sheet(kColumns * kSide, kRows * kSide, {0, 0, 0, 255});
        // The second test cuts the last sheet short: of 120 numbers, the third sheet shows 20.
        for (int i = 0; i < kColumns * kRows && first + i < numbers.size(); ++i)
            sheet.Paste(OpeningBoard(numbers[first + i]), i % kColumns * kSide, i / kColumns * kSide);
        sheet.SavePng((folder / fmt::format("stages-{}.png", numbers[first])).string());
    }
}

}  // namespace crumbtrail::compose
