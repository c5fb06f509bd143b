/*
 * Plays through the map's menus by tapping objects by name and waiting for the expected pop-up to
 * come on top, then checks the saved data, the sounds, the links opened and the texts on the
 * screen. The fixture saves a player and enters the map before each test. A further EnterMap()
 * inside a test plays the part of a restart, so whatever is checked after it must have come out of
 * the save and not out of memory.
 */
#include <gmock/gmock.h>

#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"
#include "platform/draw/Label.h"
#include "platform/ui/TextInput.h"
#include "screens/map/MapTest.h"
#include "screens/map/WorldMapUI.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;

class Menus : public MapTest {
protected:
    // The player is saved before the map is entered, so that the game starts from that save and
    // not as a fresh install.
    void SetUp() override {
        SavePlayer();
        EnterMap();
    }

    // A `popup` of -1 means that no pop-up may be left, as after "RateNow". The assertion ends
    // only this helper: on a failure the calling test still goes on to its next line.
    void Open(std::string_view button, int popup) {
        Tap(button);
        ASSERT_TRUE(WaitForPopup(popup, 2));
    }

    // Type() names no field, so the tap on the field has to come first to give it the keyboard.
    void Redeem(std::string code) {
        Tap("CouponField");
        Type(std::move(code));
        Tap("Redeem");
    }
};

TEST_F(Menus, TheSwitchesTakeEffectAndOutlastARestart) {
    Open("Options", Popup::Options);
    // Counted once the options are open, so the click of their own button is already in it.
    // "Effects" is tapped first and goes silent at once; the two taps after it would click if the
    // switch took effect late.
    const int clicks = m_Audio->Count("button_click");
    Tap("Effects");
    Tap("Music");
    Tap("Notifications");
    EXPECT_EQ(m_Audio->Count("button_click"), clicks);
    EXPECT_FALSE(SoundManager::Instance()->isBGMPlaying);

    // The options are opened again with the effects still off. That tap must stay silent too, or
    // the `clicks + 1` below would be exceeded; the one click allowed is that of "Effects" being
    // switched on.
    EnterMap();
    Open("Options", Popup::Options);
    EXPECT_TRUE(!Data().Effect_Snd && !Data().Bg_Snd && Data().Notification == 0);
    EXPECT_FALSE(Shown("checkbox_on"));
    Picture("options_off");

    const int tunes = m_Audio->Count("intro_bgm");
    Tap("Effects");
    EXPECT_EQ(m_Audio->Count("button_click"), clicks + 1);
    // Two taps that both counted would leave the music off again. The second one comes during the
    // fade and is ignored, so the music ends up on and its tune has started once, not twice.
    Tap("Music");
    Tap("Music");  // Within the fade.
    Wait(2);
    EXPECT_TRUE(Data().Bg_Snd);
    EXPECT_EQ(m_Audio->Count("intro_bgm"), tunes + 1);
}

TEST_F(Menus, TheCouponPaysOnce) {
    const int gold = Data().MyGold;
    Open("Options", Popup::Options);
    // A wrong code answers with text 182 and must pay nothing. A payment here would show in the
    // sum below, which allows exactly 1000 more than at the start.
    Redeem("freshcrumbs");
    EXPECT_TRUE(Says(LocalText(182)));

    // Both taps arrive before the prize pop-up. If the second were honoured, the gold would grow
    // by 2000.
    Redeem(m_Settings->couponCode);
    Tap("Redeem");  // Again, before the reward is up.
    ASSERT_TRUE(WaitForPopup(Popup::OneButton));
    Picture("coupon");
    Open("OK", Popup::Options);
    // The prize pop-up said it; the options come back filled afresh.
    EXPECT_TRUE(Says(LocalText(181)));
    EXPECT_EQ(WorldMapUI::instance->MyGold->Text(), std::to_string(gold + 1000));

    // The used code is remembered in the save: after the restart it gets text 183, no prize pop-up
    // covers the options, and the gold stays at one payment.
    EnterMap();
    Open("Options", Popup::Options);
    Redeem(m_Settings->couponCode);
    EXPECT_TRUE(Says(LocalText(183)));
    EXPECT_EQ(Popups().Top(), Popup::Options);
    EXPECT_EQ(Data().MyGold, gold + 1000);
}

TEST_F(Menus, APopupClosingOverTheOptionsFillsThemAfresh) {
    Open("Options", Popup::Options);
    Redeem("freshcrumbs");
    ASSERT_TRUE(Says(LocalText(182)));
    // The reference is held while another pop-up opens and closes. The same field is read
    // afterwards, so an empty text means that it was cleared, not that a new field took its place.
    const TextInput& field = *Shown("CouponField")->Get<TextInput>();
    Tap("CouponField");
    Type("half a co");
    ASSERT_EQ(field.Text(), "half a co");

    Open("HowToPlay", Popup::HowToPlay);
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::Options, 2));
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(Says(LocalText(182)));
    EXPECT_TRUE(Says(LocalText(181)));
}

TEST_F(Menus, ANewLanguageShowsAtOnceAndAfterARestart) {
    Open("Options", Popup::Options);
    Open("Language", Popup::Language);
    Tap("Deutsch");
    // The mark hangs under the button of the chosen language, so its parent's name tells which one
    // is chosen.
    EXPECT_EQ(Shown("Mark")->Parent()->Name(), "Deutsch");
    // Nothing on the screen is left in the old language, in this pop-up or under it.
    int shown = 0;
    // The search starts at the root and so also finds texts in hidden objects; those are skipped
    // as not live. A text writes to the label it points to or, when it points to none, to the
    // label on its own object.
    for (const TextLocalization* text : Root().GetAllInChildren<TextLocalization>()) {
        if (!text->IsLive()) continue;
        ++shown;
        const Label& label = text->Text ? *text->Text : *text->Object().Get<Label>();
        EXPECT_EQ(label.Text(), LocalText(text->TextIndex)) << text->TextIndex;
    }
    // Keeps the loop from passing merely because it found few or no live texts.
    EXPECT_GE(shown, 10);
    Open("OK", Popup::Options);
    EXPECT_TRUE(Says(LocalText(19)));
    EXPECT_TRUE(Says(LocalText(181)));

    EnterMap();
    EXPECT_EQ(TableDataManager::Instance()->currentLanguage, TableDataManager::Language::DE);
}

TEST_F(Menus, AFreshInstallSpeaksTheSystemsLanguage) {
    // The store is emptied and the system's language set between the end of the old run and the
    // launch. The new run then finds no saved choice and has to go by "fr_FR".
    Restart();
    Store().DeleteAll();
    m_Desktop->language = "fr_FR";
    Launch();
    EXPECT_EQ(TableDataManager::Instance()->currentLanguage, TableDataManager::Language::FR);
}

TEST_F(Menus, LinksOpenTheirAddressesAndCloudSavesChangeNothing) {
    const int gold = Data().MyGold;
    Open("Options", Popup::Options);
    for (const char* link : {"Support", "Community", "News"}) Tap(link);
    // ElementsAre also checks the order and that nothing else was opened. The mail address is
    // compared in its percent-encoded form.
    EXPECT_THAT(m_Desktop->opened,
                ElementsAre("mailto:" + m_Settings->supportMail +
                                "?subject=%E2%98%85Crumbtrail%E2%98%85%20Support%20Mail&body=" +
                                std::string(37, '-') + "%0A",
                            m_Settings->socialPageUrl, m_Settings->secondSocialPageUrl));

    const std::tuple<const char*, int, int> kPages[] = {{"Save", Popup::Notice, 191},
                                                        {"Load", Popup::Notice, 194},
                                                        {"Privacy", Popup::Privacy, 560},
                                                        {"Terms", Popup::Terms, 563}};
    // "OK" must lead back to the options each time, because the next row's button is tapped there.
    for (const auto& [button, popup, text] : kPages) {
        Open(button, popup);
        EXPECT_TRUE(Says(LocalText(text))) << button;
        Open("OK", Popup::Options);
    }
    EXPECT_EQ(Data().MyGold, gold);
}

TEST_F(Menus, TheGuideClosesAfterItsNinthPageAndStartsOver) {
    Open("Options", Popup::Options);
    Open("HowToPlay", Popup::HowToPlay);
    for (int page = 1; page <= 9; ++page) {
        // The guide's texts follow one another in the table: page 1 shows text 24 and page 9 shows
        // text 32.
        EXPECT_TRUE(Says(std::to_string(page) + "/9") && Says(LocalText(23 + page))) << page;
        for (const char* moment : {"_a", "_b", "_c"}) {
            // The waits add up, so the pictures are taken 0.5, 1.75 and 3 seconds into the page's
            // turn.
            Wait(moment[1] == 'a' ? 0.5f : 1.25f);
            Picture("guide_" + std::to_string(page) + moment);
        }
        // On the ninth page this tap closes the guide and uncovers the options.
        Tap("Next");
    }
    ASSERT_TRUE(WaitForPopup(Popup::Options, 2));
    Open("HowToPlay", Popup::HowToPlay);
    EXPECT_TRUE(Says("1/9"));
}

TEST_F(Menus, TheBackKeyAsksBeforeTheProgramEnds) {
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::Quit));
    // A second press answers the question with no: the pop-up closes, the banner comes back and
    // the program runs on. Only "QuitGame" ends it.
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(-1));
    EXPECT_TRUE(m_Ads->bannerShown);
    EXPECT_FALSE(m_Runtime->IsQuitting());

    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::Quit));
    EXPECT_FALSE(m_Ads->bannerShown);
    Tap("QuitGame");
    EXPECT_TRUE(m_Runtime->IsQuitting());
}

TEST_F(Menus, RatingAndSharingAreNotAskedForAgain) {
    Popups().Popup_Push(Popup::Rate);
    ASSERT_TRUE(WaitForPopup(Popup::Rate));
    Open("RateNow", -1);
    EXPECT_THAT(m_Desktop->opened, ElementsAre(m_Settings->storePageUrl));

    // The icon is switched on by hand, so the test does not depend on what would make it appear.
    WorldMapUI::instance->Share_icon->SetActive(true);
    Open("Share", Popup::Share);
    Open("ShareNow", -1);
    EXPECT_FALSE(Shown("Share"));

    EnterMap();
    EXPECT_EQ(Data().RatePopupStage, -1);
    EXPECT_TRUE(Data().sharechk);
}

TEST_F(Menus, GameServicesCanOnlyBeSignedOutOf) {
    // Set before the pop-up opens, so that it comes up in its signed-in form.
    Data().Set(&GameData::LoginChk, true);
    Open("GameServices", Popup::GameServices);
    Picture("services_signed_in");
    Tap("Leaderboards");
    EXPECT_FALSE(Game().m_LeadBoardloginchk);
    // The same tap on "Leaderboards" leaves its flag down while signed in and raises it once
    // signed out. "Sign_out" is the object seen after signing out, not before.
    Tap("SignOut");
    EXPECT_TRUE(Shown("Sign_out") && !Shown("Sign_in"));
    Tap("Leaderboards");
    Tap("Achievements");
    EXPECT_TRUE(Game().m_LeadBoardloginchk && Game().m_Achivementloginchk);

    EnterMap();
    EXPECT_FALSE(Data().LoginChk);
}

TEST_F(Menus, EveryPopupFitsInEveryLanguageAndAnswersTheBackKey) {
    using namespace Popup;
    for (const std::string language : {"ko", "en", "ja", "zh_TW", "zh_CN", "de", "fr", "ru"}) {
        TableDataManager::Instance()->LocalTextSetting(language);
        // Eight languages and fourteen pop-ups make 112 openings. The language changes while no
        // pop-up is open, and each round must end with an empty stack, or the next push would come
        // over a leftover.
        for (const int popup : {Options, Language, HowToPlay, Privacy, Terms, GameServices, Popup::Rate,
                                Share, Quit, GarageSale, TruckAlbum, TruckReward, BestTruck, TruckTutorial}) {
            Popups().Popup_Push(popup);
            ASSERT_TRUE(WaitForPopup(popup));
            ExpectTextsFit();
            if (language == "en" || language == "ru")
                Picture("menu_" + language + "_" + Popups().popup_list[popup]->Name());
            PressKey(Key::Back);
            if (popup == Privacy || popup == Terms) {
                // These two close by their buttons only.
                Wait(1);
                EXPECT_EQ(Popups().Top(), popup);
                Tap("OK");
            }
            ASSERT_TRUE(WaitForPopup(-1, 2)) << popup;
        }
    }
}

}  // namespace
}  // namespace crumbtrail
