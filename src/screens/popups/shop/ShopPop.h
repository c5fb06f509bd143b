#pragma once

#include "screens/GameAdvertising.h"
#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class FreeCoinButton;
class Label;
class UiGrid;

/// A gold pack's row in the shop.
class ShopItem : public Component {
public:
    void Init(int row);
    void BuyCoinClick();

    Label* paylabel = nullptr;
    Label* goldlabel = nullptr;
    Label* salegold = nullptr;
    Label* beforesalegold = nullptr;
    SceneObject* shopsale = nullptr;
    SceneObject* mostpopular = nullptr;
    SceneObject* bestvalue = nullptr;
    int itemindex = 0;
};

/// The row that removes advertisements.
class Restore : public Component {
public:
    void BuyCoinClick();

    SceneObject* m_restorebg = nullptr;  ///< "Sold out".
    Label* pricetxt = nullptr;
    int itemindex = 0;
};

/// Sells gold and the removal of advertisements, and has a free-coin button.
class ShopPop : public BackClickPop {
public:
    static constexpr int kAdRemovalRow = 6;

    static void Build(SceneObject& popup);

    void Init() override;
    /// Credits gold and counts it up.
    void GoldSetting(int rewardmoney);
    /// Counts up the last `addmoney` of the player's gold.
    void AddMyGold();
    /// Marks the removal of advertisements as sold, if it is.
    void RestoreSetting();

    void freecoinclick();
    void freecoinlistclick();
    void RestoreAction();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

    void OnEnable() override;
    void OnDisable() override;

    int addmoney = 0;

private:
    void GridSetting();
    void RewardedAdCompletedHandler();
    Routine Co_CountUp();
    void ShowTotal();

    UiGrid* m_Grid = nullptr;
    Label* titletxt = nullptr;
    Label* m_nowgold = nullptr;
    FreeCoinButton* freecoin = nullptr;
    SceneObject* btn_Restore = nullptr;
    int indexads = 0;  ///< 1 while the shop waits for the end of its advertisement.
    OwnRewardedAd m_FreeCoinAd{indexads, [this] { RewardedAdCompletedHandler(); }};
};

/// The offer to remove advertisements.
class AD_Free : public BackClickPop {
public:
    static void Build(SceneObject& popup);

    void Init() override;
    void okbtnclick();
    void EXitClick();
    void BackButtonClick() override { EXitClick(); }
    void AfterClose() override;

private:
    Label* btn_label = nullptr;
};

}  // namespace crumbtrail
