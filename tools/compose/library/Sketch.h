#pragma once

#include "compose/library/Source.h"
#include "compose/library/Tuning.h"
#include "foundation/stage/Stage.h"

namespace crumbtrail::compose {

/// A stage as it is drawn, by hand or by the composer.
using Sketch = Record;

inline constexpr int kUsualColorCount = 5;

/// Throws a `DataError` if the sketch makes no stage that the game would load, or one with a dead cell.
Stage BuildStage(const Sketch& sketch, const Tuning& tuning);

/// The mission type of a goal such as "Red=20" or "Wafer".
MissionType TypeOfGoal(const std::string& goal);

/// Whether `Tuning::goalPercent` changes the stage.
bool HasCountedGoal(const Sketch& sketch);

}  // namespace crumbtrail::compose
