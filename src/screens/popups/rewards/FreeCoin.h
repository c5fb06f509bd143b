#pragma once

#include "foundation/tables/TableRows.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "screens/GameAdvertising.h"

// Free rewards for watching an advertisement. The map, the shop and the stage each have a button; the ladder
// of rewards and the cool-down are one for the whole game.

namespace crumbtrail {

class Animator;
class Label;

/// The ladder's present rung.
FreeReward CurrentFreeReward();
/// True if there is a rewarded advertisement to show; otherwise a notice says that there is none.
bool CheckAdIsReady();
/// Starts the cool-down after an advertisement, shows it on every button, and gives the rung to pay.
FreeReward StartFreeCoinWait();
/// Adds the rung's booster, if it is a booster rung and its `kind` names one.
void GrantFreeBooster(const FreeReward& reward);

/// The look of the shop's and the stage's button: pulsing when ready, and with a countdown when not.
class FreeCoinButton : public Component {
public:
    /// `onList` is for the small button beside it, which shows the ladder.
    static FreeCoinButton& AddTo(SceneObject& parent, Vec2 at, Action onClick, Action onList);

    /// Takes the look that fits the cool-down and the advertising service.
    void Refresh();
    void freecoindisplay() { ShowReady(true); }
    void freecointimedisplay(const std::string& text);

    void OnFirstFrame() override;

private:
    void ShowReady(bool ready);

    Animator* m_Animator = nullptr;
    Label* freecointime = nullptr;
    SceneObject* freecoineffect = nullptr;
};

/// The stage's free-coin button.
class FreeCoinMovie : public Component {
public:
    static void AddTo(SceneObject& parent, Vec2 at);

    void freecoinclick();
    void freecoinlistclick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RewardedAdCompletedHandler();

    FreeCoinButton* freecoin = nullptr;
    int indexads = 0;  ///< 1 while it waits for the end of its advertisement.
    OwnRewardedAd m_FreeCoinAd{indexads, [this] { RewardedAdCompletedHandler(); }};
};

}  // namespace crumbtrail
