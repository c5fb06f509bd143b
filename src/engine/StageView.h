#pragma once

#include <string>
#include <vector>

#include "foundation/stage/Stage.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Routine.h"

namespace crumbtrail {

class Board;
class SceneObject;

/// Everything that the rules tell or ask the screens. The plain class shows nothing, closes the mission
/// pop-up by itself and lands every goal flight at once, so a stage plays just the same without screens.
class StageView {
public:
    virtual ~StageView() = default;

    // The stage screen.
    virtual void UI_Init() {}
    virtual void MissionInit(const std::vector<MissionInfo>& /*listInfo*/, bool /*isScoreMission*/) {}
    virtual void MissionUpdate(int /*index*/, const MissionInfo& /*info*/) {}
    virtual void MoveLimitSetting(int /*cnt*/) {}
    virtual void MoveWarning() {}
    virtual void ScoreUIInit() {}
    virtual void ScoreUpdate(int /*score*/, bool /*init*/) {}
    /// `pos` is in the board's world.
    virtual void ScoreText(int /*Score*/, Vec3 /*pos*/, ColorType /*type*/) {}
    virtual void ComboText(int /*combo*/) {}
    virtual void ShufflingText() {}
    /// Flies a goal icon from where `target`, which may be null, is now, and runs `action` when it lands.
    virtual void GetMissionItemAnim(SceneObject* /*target*/, int /*index*/, MissionKind /*kind*/,
                                    int /*sequence*/, bool /*scale*/, const Action& action) {
        action();
    }
    virtual void GetMissionItemAnim_Stele(SceneObject* /*target*/, int /*index*/, MissionKind /*kind*/,
                                          int /*sequence*/, bool /*scale*/, SteleType /*steletype*/,
                                          const Action& action) {
        action();
    }
    virtual Routine Co_BonusTimeEffect(Board* /*board*/, bool /*truckbonus*/) { co_await EndOfFrame{}; }
    virtual void JellyMon_Select(bool /*var*/) {}
    virtual void CashItemUse(Board& /*board*/) {}
    /// The heights, in screen units, between which the board is centred.
    virtual float Top_Point() const { return 420; }
    virtual float Bottom_Point() const { return -330; }

    // The reward box.
    virtual void RewardBox_ReStart() {}
    virtual void RewardBox_Close() {}

    // The tutorial.
    virtual bool isTutorial() const { return false; }
    virtual void Tutorial_Stage_Init() {}
    virtual void Tutorial_Start(int /*stage*/, int /*start_page*/, int /*end_page*/) {}
    virtual void Tutorial_End() {}
    /// Moves the first open cell of a tutorial page to (x, y). False if there is no such page.
    virtual bool Tutorial_PointAt(int /*stage*/, int /*page*/, int /*x*/, int /*y*/) { return false; }

    // The pop-ups.
    /// A stage is about to be loaded: the next visit to the map offers no removal of advertisements.
    virtual void ClearAdOffer() {}
    /// The stage could not be loaded, and nothing has changed. `reason` is for the log.
    virtual void ShowLoadFailure(int /*stage*/, const std::string& /*reason*/) {}
    /// Opens the mission pop-up, whose close calls `MatchManager::TutorialCheck`. False if there is no
    /// pop-up; play then starts as soon as the board is set up.
    virtual bool ShowMissionPop(const Stage& /*stage*/) { return false; }
    virtual void ShowClearPop() {}
    virtual void ShowGameOverPop() {}
    virtual void ShowContinuePop(int /*continueType*/, int /*failCnt*/) {}
};

}  // namespace crumbtrail
