#pragma once

#include <filesystem>
#include <vector>

#include "compose/library/Tuning.h"

namespace crumbtrail::compose {

/// Where the composer's files lie in the source tree.
namespace paths {
inline const std::filesystem::path kRoot = CRUMBTRAIL_SOURCE_DIR;
inline const std::filesystem::path kSources = kRoot / "tools/compose/sources";
inline const std::filesystem::path kTuning = kSources / "tuning.txt";
inline const std::filesystem::path kSeeds = kRoot / "tests/stages/seeds.txt";
inline const std::filesystem::path kData = kRoot / "assets/Data";
}  // namespace paths

/// The tuning of a stage, or a provisional one if it has none yet.
Tuning TuningOf(const StageLines& tunings, int number);

/// Writes the files of the given stages, the world file and the tutorial.
void WriteStages(const std::vector<int>& numbers);

}  // namespace crumbtrail::compose
