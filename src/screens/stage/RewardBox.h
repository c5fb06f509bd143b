#pragma once

#include <array>

#include "foundation/save/GameData.h"
#include "foundation/tables/TableRows.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "screens/GameAdvertising.h"

namespace crumbtrail {

class ParticleSystem;

/// A gift on a balloon that now and then drifts over a stage, and offers a reward for an advertisement.
class RewardBox : public Component {
public:
    static RewardBox& AddTo(SceneObject& canvas);

    /// Decides by chance whether the new stage gets a box.
    void ReStart() { Init(); }
    void Close();
    /// Opens the offer.
    void OnCLickButton();
    void ShowAd();
    /// Ends a flight.
    void ResetTime();
    static void GoldSetting(int rewardmoney);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    int Percentage = 7;  ///< The chance that a stage gets a box.
    int MaxCount = 1;    ///< Flights in a stage.
    // Seconds of play before the box comes: from the first up to the second, and longer for each further
    // flight.
    int m_StartDelayTiemMin = 30;
    int m_StartDelayTiemMax = 120;
    int m_ExtensionDelayTiem = 3;
    std::array<SceneObject*, kBoosterCount> ChshItemEffects{};  ///< A highlight on each booster's button.
    FreeBox m_CurrentReward;

private:
    void Init();
    void PlayRewardBox();
    void ChooseCurrentReward();
    void RewardResult();
    void GrantBooster();
    void HideHighlights();
    /// Opens the one-button or the two-button pop-up with the reward in it.
    void ShowReward(int popup, int title, int notice) const;

    SceneObject* m_RewardBoxObj = nullptr;
    SceneObject* m_ShaftObj = nullptr;  ///< Carries the box.
    ParticleSystem* Shine = nullptr;
    Sequence m_Sequence;
    int m_StartDelayTiem = 30;
    float m_Time = 0;
    bool isPaly = false;  ///< The box is flying, or its offer is open.
    int Count = 0;
    int indexads = 0;  ///< 1 while the box waits for its advertisement.
    OwnRewardedAd m_Ad{indexads, [this] { RewardResult(); }};
};

}  // namespace crumbtrail
