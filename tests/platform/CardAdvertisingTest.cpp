/*
 * Runs the card adverts on the scene's clock and checks when each kind may show and which signals
 * it sends. Interstitials depend on the time since the last one and on whether adverts were
 * removed, while rewarded cards stay available and report how they ended.
 */
#include "platform/ads/CardAdvertising.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using CardAdvertisingTest = SceneTest;

TEST_F(CardAdvertisingTest, InterstitialsComeTenMinutesApartUntilTheyAreRemoved) {
    CardAdvertising ads([] { return CardAdvertising::Content{}; });
    int rewards = 0;
    ads.RewardedAdCompleted.Join([&rewards] { ++rewards; });
    for (int round = 0; round < 2; ++round) {
        ads.ShowInterstitialAd();
        // The ten minutes also run from the start, so the first request shows nothing. After 599
        // and 2 seconds the second one does.
        EXPECT_EQ(ads.IsShowing(), round == 1);
        Wait(599);
        EXPECT_FALSE(ads.IsInterstitialAdReady());
        Wait(2);
        EXPECT_TRUE(ads.IsInterstitialAdReady());
    }
    EXPECT_EQ(rewards, 0);

    ads.ShowBannerAd();
    EXPECT_TRUE(Root().FindChild("AdBanner"));
    ads.RemoveAds();
    ads.ShowBannerAd();
    Step();
    EXPECT_FALSE(Root().FindChild("AdBanner"));
    EXPECT_FALSE(ads.IsInterstitialAdReady());
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

TEST_F(CardAdvertisingTest, ARewardedCardTellsWhetherItWasWatchedToItsEnd) {
    CardAdvertising ads([] { return CardAdvertising::Content{}; });
    std::string ends;
    ads.RewardedAdCompleted.Join([&ends] { ends += "watched "; });
    ads.RewardedAdClosed.Join([&ends] { ends += "closed "; });
    ads.ShowRewardedAd();
    Wait(CardAdvertising::kRewardedSeconds - 1);
    // Leaving one second early gives only "closed"; the second card runs to its end and gives only
    // "watched".
    PressKey(Key::Back);
    ads.ShowRewardedAd();
    Wait(CardAdvertising::kRewardedSeconds + 1);
    EXPECT_EQ(ends, "closed watched ");
    EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace crumbtrail
