/*
 * Declares the factory for steps; the caller owns the result.
 */
#pragma once

#include <memory>

#include "engine/match/MatchTypes.h"
#include "engine/steps/BaseStep.h"

namespace crumbtrail {

std::unique_ptr<BaseStep> MakeStep(StepType type);

}  // namespace crumbtrail
