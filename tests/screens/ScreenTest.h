#pragma once

#include "foundation/GameFixture.h"
#include "platform/ads/Advertising.h"
#include "platform/system/Resources.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/Purchases.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {

struct Stage;

/// An advertising service that the test works by hand.
class ScriptedAdvertising : public Advertising {
public:
    bool IsRewardedAdReady() const override { return rewardedReady; }
    void ShowRewardedAd() override { ++rewardedShown; }
    bool IsInterstitialAdReady() const override { return interstitialReady; }
    void ShowInterstitialAd() override { ++interstitialsShown; }
    void ShowBannerAd() override {
        bannerShown = !removed;
        ++bannerShows;
    }
    void HideBannerAd() override { bannerShown = false; }
    float BannerHeight() const override { return bannerShown ? 90 : 0; }
    void RemoveAds() override { removed = true; }

    bool rewardedReady = true, interstitialReady = false, bannerShown = false, removed = false;
    int rewardedShown = 0, interstitialsShown = 0, bannerShows = 0;
};

/// A test on the whole game, played through the pointer and the back key.
class ScreenTest : public GameFixture {
protected:
    ScreenTest() {
        m_Devices.advertising = m_Ads;
        m_Devices.store = MakeSheetStore();
    }
    ~ScreenTest() override { EXPECT_EQ(LogCount("Localizing Data NULL"), 0) << "a text is missing"; }

    /// Ends the program, changes the saved state of a player who has played before, and leaves it stored.
    /// Call it before `Launch`; without it the game starts as on a fresh install.
    void SavePlayer(const std::function<void(GameData&)>& change = {});
    /// Starts the program anew, at the game's scene, and lets it load.
    void Launch();
    /// Takes the place of a shipped stage.
    void UseStage(int number, const Stage& stage);
    /// The same with a stage of one move that, without a score to reach, is cleared as soon as it starts.
    void UseWalkover(int number, int scoreGoal = 0);
    /// Waits for the pop-up that opens a stage, and closes it.
    void CloseMissionPop();

    static Popup_Manager& Popups() { return Popup_Manager::INSTANCE(); }
    /// Waits until that pop-up is on top, with -1 for none, and has come to rest.
    [[nodiscard]] bool WaitForPopup(int number, float seconds = 30);

    /// The shown object of that name, in the topmost pop-up if that has one; null if there is none.
    static SceneObject* Shown(std::string_view name);
    /// Clicks it where it is on the screen, whatever lies over it. Fails the test if there is none.
    void Tap(std::string_view name);
    /// Whether a label on the screen says exactly that.
    static bool Says(std::string_view text);
    /// Fails the test for every shown label that overflows its box or lacks a glyph.
    static void ExpectTextsFit();
    /// Writes the screen to `<name>.png` in the folder that CRUMBTRAIL_PICTURES names, if it is set.
    static void Picture(std::string_view name);

    std::shared_ptr<ScriptedAdvertising> m_Ads = std::make_shared<ScriptedAdvertising>();

private:
    ScratchFolder m_Stages;
    ResourceOverlay m_Overlay{m_Stages.Path(), "Data/Stage/"};
};

}  // namespace crumbtrail
