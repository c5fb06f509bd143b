/*
 * Goes through the game's screens and pop-ups once per language, checks that the texts fit and
 * keeps a picture of most of what it opens. The text table itself is checked for missing
 * translations, changed placeholders and missing glyphs. The fixture selects the language and
 * launches the game; the tests then bring up one screen after another and hand it to the same few
 * check methods, which put the language and the screen's name into the picture's name.
 */
#include <regex>
#include <span>

#include <fmt/core.h>

#include "foundation/json/Json.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/draw/Label.h"
#include "platform/store/PurchaseService.h"
#include "platform/system/Files.h"
#include "screens/GameAdvertising.h"
#include "screens/popups/base/GenericPopups.h"
#include "screens/stage/ItemBuyPop.h"
#include "screens/stage/StageScreenFixture.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/purchases/InAppPurchaser.h"

namespace crumbtrail {
namespace {

/// The pop-ups that are filled by the stage that opens them.
constexpr int kStagePopups[] = {Popup::BoosterBuy, Popup::Mission,    Popup::Pause, Popup::Continue,
                                Popup::GameOver,   Popup::StageClear, Popup::Result};

std::vector<std::string> PlaceholdersOf(const std::string& text) {
    // The closing brace is optional so that a broken placeholder is found too: "{0} of {1" gives
    // "{0}" and "{1". The lists are compared in order, so a translation must keep the English
    // order of its placeholders.
    static const std::regex kPlaceholder(R"(\{[^}]*\}?)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

/// The game, started in the language with that code.
class LanguagesTest : public StageScreenFixture, public testing::WithParamInterface<const char*> {
protected:
    LanguagesTest() {
        // Comes before Launch, so that the first screens are already built in this language.
        TableDataManager::Instance()->LocalTextSetting(GetParam());
        Launch();
        Wait(1);
    }

    void Check(std::string_view screen) {
        SCOPED_TRACE(screen);
        ExpectTextsFit();
        Picture(fmt::format("{}-{}", GetParam(), screen));
    }

    void CheckOpenPopup(int number, std::string_view name, float settlingTime = 0) {
        // A failed assertion leaves only this method. The calling test goes on to its next pop-up.
        ASSERT_TRUE(WaitForPopup(number)) << name;
        Wait(settlingTime);
        Check(name);
    }

    void CheckPopup(int number, std::string_view name) {
        Popups().Popup_Push(number);
        CheckOpenPopup(number, name);
        // Clears the pop-up once it has been checked, so that the next one does not open on top of
        // it.
        Popups().Init();
    }
};

TEST_P(LanguagesTest, EveryTextIsTranslatedWithItsPlaceholdersAndHasItsGlyphs) {
    // Words such as "Shop" are the same in several languages. Sentences are not.
    constexpr std::size_t kLongestSharedText = 14;
    for (const LocalizingT& row : TableDataManager::Instance()->m_LocalizingData) {
        const std::string text = LocalText(row.index);
        EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(row.eng)) << row.index;
        EXPECT_FALSE(Label(text).LacksGlyph()) << row.index;
        if (GetParam() == std::string_view("en")) {
            // English is compared with Korean instead of with itself. A text without small
            // letters, such as a number, may be the same in both. The unsigned char matters:
            // islower is undefined for the negative values that UTF-8 bytes can have as plain
            // char.
            const bool hasWords =
                std::ranges::any_of(text, [](unsigned char sign) { return std::islower(sign); });
            EXPECT_FALSE(hasWords && row.kor == text) << row.index << " is not translated";
            EXPECT_TRUE(row.hi == text && row.pl == text) << row.index;
        } else if (row.eng.size() > kLongestSharedText) {
            EXPECT_NE(text, row.eng) << row.index << " is not translated";
        }
    }
}

TEST_P(LanguagesTest, TheMapTheGarageAndTheirPopupsFitTheirTexts) {
    Check("Map");
    // The pop-ups that their callers fill get the longest of their texts.
    Popups().Get<NoticePop>(Popup::Notice).notice_setting(LocalText(202), {});
    // These are static and have to be set before the loop below opens the pop-up that reads them.
    OneButtonPopup::TitleIndex = 239;
    OneButtonPopup::NoticeIndex = 240;
    for (const PopupRow& row : PopupList()) {
        // Rows without a builder cannot be opened, and the stage's own pop-ups are left to the
        // stage test.
        if (row.build && std::ranges::count(kStagePopups, row.number) == 0) CheckPopup(row.number, row.name);
    }
    Popups().Popup_Push(Popup::HowToPlay);
    for (int page = 1; page <= 9; ++page) {
        CheckOpenPopup(Popup::HowToPlay, fmt::format("HowToPlay{}", page));
        Tap("Next");
    }
    // "Next" on the ninth page closes the pop-up; -1 stands for none open.
    ASSERT_TRUE(WaitForPopup(-1));

    Game().SetGameState(GAMESTATE::CarPort);
    Wait(1);
    Check("Garage");
}

TEST_P(LanguagesTest, TheStageAndItsPopupsFitTheirTexts) {
    Stage stage = FullStage();
    // A single small goal, so that the one swap at the end of this test wins the stage.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    Enter(stage);
    Match().StartGame();
    CheckOpenPopup(Popup::Mission, "Mission");
    StartPlay();

    for (int combo = 4; combo <= 9; ++combo) Screen().ComboText(combo);
    Screen().ShufflingText();
    Screen().MoveWarning();
    Screen().BonusTime();
    Screen().JellyMon_Select(true);
    // Checked while the selection is still shown, together with the texts called up just before.
    ExpectTextsFit();
    Screen().JellyMon_Select(false);
    Wait(2);

    for (int booster = 0; booster < kBoosterCount; ++booster) {
        // Set before the push, so that the pop-up opens for this booster.
        Popups().Get<ItemBuyPop>(Popup::BoosterBuy).itemkind = booster;
        CheckPopup(Popup::BoosterBuy, "BoosterBuy");
    }
    CheckPopup(Popup::Pause, "Pause");
    for (const int type : {0, 3, 5}) {
        Screen().ShowContinuePop(type, 1);
        CheckOpenPopup(Popup::Continue, fmt::format("Continue{}", type));
        Popups().Init();
    }
    Screen().ShowGameOverPop();
    CheckOpenPopup(Popup::GameOver, "GameOver");
    Popups().Init();

    // Comes last because it ends the stage. StageClear and Result then open by themselves, and
    // Result gets six seconds to settle before its texts are measured.
    Swap({2, 3}, {2, 4});
    CheckOpenPopup(Popup::StageClear, "StageClear");
    CheckOpenPopup(Popup::Result, "Result", 6);
}

TEST_P(LanguagesTest, EverySpeechOfTheTutorialFitsItsBox) {
    Enter(FullStage());
    TutorialManager& tutorial = *TutorialManager::Instance;
    // value() throws if the file cannot be read, which fails the test at once.
    tutorial.List_TutoInfo =
        FromJson<std::vector<TutorialInfo>>(ReadWholeFile(Resources::Root() / "Data/Tutorial.txt").value());
    // With an empty list the loop would check nothing and still pass.
    ASSERT_FALSE(tutorial.List_TutoInfo.empty());
    for (const TutorialInfo& page : tutorial.List_TutoInfo) {
        // Ends the page before it, so that each speech starts afresh. Giving the same page as
        // first and last shows just that one.
        tutorial.OnClick_Skip();
        tutorial.Tutorial_Start(page.m_Stage, page.m_Page, page.m_Page);
        ExpectTextsFit();
    }
    Wait(0.3f);
    Check("Tutorial");
}

TEST_P(LanguagesTest, TheStoreSheetAndTheAdvertisementCardFitTheirTexts) {
    using Products = std::span<const char* const>;
    // Spans let arrays of different lengths go through one loop.
    for (const Products products :
         {Products(kGoldProducts), Products(kPackageProducts), Products(kAdRemovalProducts)}) {
        for (const char* product : products) {
            CurrentDevices().store->Purchase(product);
            Wait(0.5f);
            Check(fmt::format("Store-{}", product));
            // Each sheet is cancelled, so no purchase goes through and the next sheet opens on its
            // own.
            Tap("StoreCancel");
            Wait(0.5f);
        }
    }

    const std::shared_ptr<Advertising> cards = MakeCardAdvertising();
    cards->ShowBannerAd();
    cards->ShowRewardedAd();
    Wait(1);
    Check("Advertisement");
    PressKey(Key::Back);
    EXPECT_FALSE(cards->IsShowing());
}

// The codes become part of the test names, which may hold only letters, digits and underscores:
// zh_TW works, zh-TW would not.
INSTANTIATE_TEST_SUITE_P(All, LanguagesTest,
                         testing::Values("ko", "en", "ja", "zh_TW", "zh_CN", "de", "fr", "ru"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace crumbtrail
