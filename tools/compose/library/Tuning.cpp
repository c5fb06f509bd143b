/*
 * Turns tunings and numbered lines into text and back. `ReadStageLines` builds on `ReadRecords`,
 * so blank lines and `//` comments in such a file carry no data, and `WriteStageLines` can put its
 * heading in a comment.
 */
#include "compose/library/Tuning.h"

#include <fmt/format.h>

#include "foundation/common/DataError.h"
#include "platform/system/Files.h"

namespace crumbtrail::compose {

// The order must match `FromWords`, which reads by position. The defaults give "0 0 100 0 30 5000
// 15000 25000".
std::string Tuning::ToText() const {
    return fmt::format("{} {} {} {} {} {}", variant, extraColors, goalPercent, sideOrder, moves,
                       fmt::join(stars, " "));
}

Tuning Tuning::FromWords(const Words& words) {
    // Fewer than eight words make `at` throw `std::out_of_range`; further words are ignored.
    const auto at = [&words](int index) { return ToNumber(words.at(index)); };
    return {at(0), at(1), at(2), at(3), at(4), {at(5), at(6), at(7)}};
}

StageLines ReadStageLines(const std::filesystem::path& file) {
    StageLines lines;
    if (!std::filesystem::exists(file)) return lines;
    for (const Record& record : ReadRecords(file)) {
        // If a stage number occurs twice, the later line replaces the earlier.
        for (const Words& line : record.lines) lines[ToNumber(line.front())] = {line.begin() + 1, line.end()};
    }
    return lines;
}

void WriteStageLines(const std::filesystem::path& file, const std::string& heading, const StageLines& lines) {
    std::string text = "// " + heading + "\n";
    for (const auto& [number, words] : lines) text += fmt::format("{} {}\n", number, fmt::join(words, " "));
    WriteText(file, text);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    if (const auto error = WriteWholeFile(file, text))
        throw DataError(file.string() + ": " + error.message());
}

}  // namespace crumbtrail::compose
