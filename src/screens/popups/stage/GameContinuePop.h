#pragma once

#include <array>

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;

/// Offers to go on with a failed stage: for free on the early stages, later for an advertisement or for gold.
class GameContinuePop : public BackClickPop {
public:
    static constexpr int kLastFreeStage = 20;
    static constexpr int kContinueTypes = 7;

    static void Build(SceneObject& popup);

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRevealed() override { nowGoldSetting(); }
    void nowGoldSetting();

    void Click_Continue();
    void Click_EndGame();
    void EndGameClick();
    void BackButtonClick() override { EndGameClick(); }
    static void SpecialiconClick();

    // Set before the push.
    int continueType = 0;
    int failCnt = 0;  ///< In this play, this one included.

    // Set by the layout.
    Label *nowgold = nullptr, *infotxt = nullptr, *endgame = nullptr;
    std::array<SceneObject*, kContinueTypes> continuelist{};
    SceneObject *continueFree = nullptr, *continueAds = nullptr, *continueGold = nullptr;
    Label *continueFree_Label = nullptr, *continueAds_Label = nullptr, *continueGold_Label = nullptr;
    Label* continueGold_Price = nullptr;
    SceneObject* Specialicon = nullptr;

private:
    enum class Payment { Free, Advertisement, Gold };

    Payment PaymentNow() const;
    void ShowOffer();
    void PayGold();
    void Continue();

    int continuePrice = 0;
    bool onclick = false;  ///< The continue button may be pressed.
};

}  // namespace crumbtrail
