#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "compose/library/Source.h"

namespace crumbtrail::compose {

/// What calibration has settled for one stage.
struct Tuning {
    int variant = 0;        ///< Which of the composer's attempts is used.
    int extraColors = 0;    ///< More or fewer than the sketch asks for.
    int goalPercent = 100;  ///< Scales the goals that the board does not fix.
    int sideOrder = 0;      ///< So many pieces of one colour are a further goal.
    int moves = 30;
    std::array<int, 3> stars{5000, 15000, 25000};

    /// The fields in order, as numbers.
    std::string ToText() const;
    static Tuning FromWords(const Words& words);
};

/// A file with a line for each stage: its number, then words. Without the file there are no lines.
using StageLines = std::map<int, Words>;
StageLines ReadStageLines(const std::filesystem::path& file);
void WriteStageLines(const std::filesystem::path& file, const std::string& heading, const StageLines& lines);

/// Throws a `DataError` if it cannot.
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace crumbtrail::compose
