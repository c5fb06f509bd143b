/*
 * Creates the step object that belongs to a step type. The steps find their successors by type
 * through MatchManager::SetStep, not through each other, so this switch is where a type meets its
 * class. A new step needs a case here as well as a step that leads to it.
 */
#include "engine/steps/StepTable.h"

#include "engine/steps/BearSteps.h"
#include "engine/steps/IceCreamStep.h"
#include "engine/steps/ItemSteps.h"
#include "engine/steps/MatchingStep.h"
#include "engine/steps/SimpleSteps.h"

namespace crumbtrail {

std::unique_ptr<BaseStep> MakeStep(StepType type) {
    switch (type) {
        case StepType::Wait: return std::make_unique<WaitStep>();
        case StepType::Shuffling: return std::make_unique<ShufflingStep>();
        case StepType::Matching: return std::make_unique<MatchingStep>();
        case StepType::TimeBomb: return std::make_unique<TimeBombStep>();
        case StepType::IceCream: return std::make_unique<IceCreamStep>();
        case StepType::ConveyerBelt: return std::make_unique<ConveyerBeltStep>();
        case StepType::Chameleon: return std::make_unique<ChameleonStep>();
        case StepType::MagicColor: return std::make_unique<MagicColorStep>();
        case StepType::BearJump: return std::make_unique<BearJumpStep>();
        case StepType::BearSpawn: return std::make_unique<BearSpawnStep>();
        case StepType::Mission: return std::make_unique<MissionStep>();
        case StepType::Clear: return std::make_unique<ClearStep>();
        case StepType::Fail: return std::make_unique<FailStep>();
    }
    // Reached by a value without a case. Leaving out a default lets compilers that check enum
    // switches report a forgotten type.
    return nullptr;
}

}  // namespace crumbtrail
