#include "engine/steps/SimpleSteps.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "platform/scene/Time.h"

namespace crumbtrail {
namespace {

constexpr float kHintDelay = 5;
constexpr float kArrowInterval = 8;

/// Counts the frame's time, and starts over with a true once it has passed `limit`.
bool Elapsed(float& timer, float limit) {
    timer += Time::Delta();
    if (timer <= limit) return false;
    timer = 0;
    return true;
}

}  // namespace

void WaitStep::Step_Play() {
    if (MatchMgr.ShufflingCheck()) MatchMgr.SetStep(StepType::Shuffling);
    if (std::exchange(focuscheck, false)) {
        MatchMgr.FocusShow();
        if (!MatchMgr.m_UIMgr->isTutorial()) MatchMgr.ShowGravity();
    } else {
        GravityShowTime = 0;
    }
    hinttime = 0;
}

void WaitStep::Step_Process() {
    if (!MatchMgr.m_IsFocus && Elapsed(hinttime, kHintDelay) && !MatchMgr.m_UIMgr->isTutorial())
        MatchMgr.HintOffer();
    if (Elapsed(GravityShowTime, kArrowInterval)) MatchMgr.ShowGravity();
}

void ShufflingStep::Step_Play() {
    MatchMgr.SetMatchState(MatchState::Shuffling);
}

void MissionStep::Step_Play() {
    isItemStep = false;
    if (std::ranges::any_of(MatchMgr.m_ListBoard, &Board::m_MatchingCheck))
        return MatchMgr.SetStep(StepType::Matching);
    // Bonus time may raise a goal again, as when a mystery piece turns into ice cream; the stage stays won.
    if (MatchMgr.m_MatchState == MatchState::BonusTime || MissionMgr.CheckMissionClear()) {
        return MatchMgr.SetStep(StepType::Clear);
    }
    if (!MissionMgr.IsTimeBombOver && MatchMgr.m_CSD.limit_Move > 0) return MatchMgr.SetStep(StepType::Wait);

    MissionMgr.m_FailType = MissionMgr.IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    MissionMgr.MissionFailAnimation([this] { MatchMgr.SetStep(StepType::Fail); });
}

void ClearStep::Step_Play() {
    if (MatchMgr.m_MatchState == MatchState::Playing) MatchMgr.SetMatchState(MatchState::BonusTime);
}

void FailStep::Step_Play() {
    MatchMgr.SetMatchState(MatchState::GameFail);
}

}  // namespace crumbtrail
