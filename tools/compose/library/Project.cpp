/*
 * Turns stage numbers into data files: a stage's tuning picks the variant, the composer sketches
 * it, and BuildStage makes the stage that is saved. The world file and the tutorial come last, so
 * a stage that fails leaves both unwritten, while stages saved before it stay on disk.
 */
#include "compose/library/Project.h"

#include <fmt/core.h>

#include "compose/library/Composer.h"
#include "compose/library/TutorialPages.h"
#include "foundation/save/MapParts.h"
#include "foundation/stage/DataManager.h"

namespace crumbtrail::compose {

Tuning TuningOf(const StageLines& tunings, int number) {
    return tunings.contains(number) ? Tuning::FromWords(tunings.at(number)) : Tuning{};
}

void WriteStages(const std::vector<int>& numbers) {
    const Composer composer(paths::kSources);
    const StageLines tunings = ReadStageLines(paths::kTuning);
    // Starts from the existing world, since the loop replaces mission types just for the numbers
    // it is given.
    WorldData world = DataManager::LoadWorld();
    for (const int number : numbers) try {
            const Tuning tuning = TuningOf(tunings, number);
            const Stage stage = BuildStage(composer.SketchOf(number, tuning.variant), tuning);
            DataManager::SaveToFile((paths::kData / fmt::format("Stage/{}.txt", number)).string(), stage);
            if (number <= kMapStageCount) world.m_DicMissionType[std::to_string(number)] = stage.missionType;
        } catch (const DataError& error) {
            throw DataError(fmt::format("stage {}: {}", number, error.what()));
        }
    DataManager::SaveToFile((paths::kData / "Stage/World/WorldData.txt").string(), world);
    WriteText(paths::kData / "Tutorial.txt", TutorialText(composer.Drawn()));
}

}  // namespace crumbtrail::compose
