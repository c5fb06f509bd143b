#pragma once

#include <array>
#include <vector>

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;
class SpriteRenderer;

/// Shows how far the series of special stages has come, and starts the next.
class SpecialMissionPop : public BackClickPop {
public:
    static constexpr int kLevels = 5;

    static void Build(SceneObject& popup);

    void Init() override;
    void PlayButtonClick();
    void ExitButtonClick();
    void BackButtonClick() override { ExitButtonClick(); }

private:
    Routine Co_Blink(int level);

    std::array<SceneObject*, kLevels> missionlevel{};
};

/// Pays the reward for the whole series.
class MissionRewardPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void RewardClick();
    void BackButtonClick() override { RewardClick(); }

private:
    Label* goldtxt = nullptr;
    std::array<SpriteRenderer*, 2> List_ItemSprite{};
    int rewardgold = 0;
    std::vector<int> List_Item;  ///< Boosters.
};

}  // namespace crumbtrail
