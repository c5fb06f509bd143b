#pragma once

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;
class ScrollView;
class Sprite;
class SpriteRenderer;
class UiGrid;

/// The day's reward, granted when it closes; or the reward of a free-coin advertisement: a booster, granted
/// when it opens, or gold, which the free coin has paid before it opens.
class DailyRewardPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void BackButtonClick() override;
    void AfterClose() override;

private:
    void AdsReward();
    void DailyRewardSetting();
    void ShowBooster(int booster);
    void ShowGold(Sprite picture, int amount);
    /// Grants what was drawn.
    void MyInfoSetting();

    Label* title = nullptr;
    SpriteRenderer* DailyRewardSpr = nullptr;
    Label* DailyRewardLabel = nullptr;
    int DailyRewardtype = 0;
    int DailyRewardcnt = 0;  ///< Gold.
    int itemtype = 0;        ///< A booster.
    bool m_Owed = false;     ///< A reward has been drawn and not yet granted.
};

/// One rung of the ladder.
class FreeRewarditem : public Component {
public:
    void Init(int row);

    Label* listindex = nullptr;
    SpriteRenderer* rewarditem = nullptr;
    Label* rewarditemcount = nullptr;
    SceneObject* nowreward = nullptr;
};

/// Shows the ladder of free rewards, and where the player stands on it.
class FreeRewardPop : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void OkClick() { ChildPop().MoveToTop(); }
    void BackButtonClick() override { OkClick(); }

private:
    static constexpr float kRowPitch = 92;
    void AddRow();

    ScrollView* m_scrollview = nullptr;
    UiGrid* m_Grid = nullptr;
    SceneObject* m_Current = nullptr;
};

/// The gold of a box on the map.
class Special_Gift : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override { GiftGodeSetting(); }
    void GiftGodeSetting();
    void BackButtonClick() override { ChildPop().MoveToTop(); }
    void AfterClose() override;

private:
    Label* gold_label = nullptr;
};

/// The flying gold has reached the map's counter.
void rewardgoldaniend();

}  // namespace crumbtrail
