/*
 * Checks the loading of the text tables, the contents of the tables that the game ships, and the
 * choice of language. An overlay lets a test put its own table file in place of the game's; tests
 * that write none read the real ones. Loaders fill lists in the singleton TableDataManager, which
 * LocalText and the localized labels then read, while the chosen language is kept in the stored
 * preferences from run to run.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/tables/DeviceLanguageScript.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"
#include "platform/draw/Label.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/Resources.h"
#include "support/SceneTest.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Language = TableDataManager::Language;

class TablesTest : public SceneTest {
protected:
    // The instance is looked up at each call, because a restart replaces the scene that it belongs
    // to.
    static TableDataManager& Tables() { return *TableDataManager::Instance(); }

    /// Starts the program on a system in `locale`, as far as the language goes.
    Language StartIn(std::string locale) {
        // The system's language has to be set before the restart, so that the script sees it when
        // it runs in the first frame.
        m_Desktop->language = std::move(locale);
        Restart();
        Root().Add<DeviceLanguageScript>();
        Step();
        Tables().SettleLanguage(SecurityPlayerPrefs::GetBool("GamePalyFirst", true));
        // With the flag cleared, the next StartIn on the same store counts as a later run.
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        return Tables().currentLanguage;
    }

    // The folder must be declared before the overlay, which takes its path when constructed and is
    // destroyed first.
    ScratchFolder m_Folder;
    ResourceOverlay m_Overlay{m_Folder.Path()};
};

TEST_F(TablesTest, ReadingEndsAtAnEmptyOrBrokenLineAndKeepsTheRowsBefore) {
    // A first good row precedes each case. A missing last newline and a spare sixth field are
    // accepted. An empty line ends the reading silently, but a lone carriage return is a broken
    // row. Broken rows end it with one error, and good rows after them are not read. 2147483648 is
    // one more than an int can hold.
    const struct {
        const char* after;
        std::size_t rows;
        std::size_t errors;
    } kCases[] = {
        {"", 1, 0},
        {"1|0|b|3|4", 2, 0},
        {"1|0|b|3|4|spare\r\n", 2, 0},
        {"\n1|0|b|3|4\n", 1, 0},
        {"\r\n1|0|b|3|4\n", 1, 1},
        {"1|0|b\n2|0|c|5|6\n", 1, 1},
        {"1|0|b|3x|4\n", 1, 1},
        {"1|0|b|+-3|4\n", 1, 1},
        {"1|0|b|2147483648|4\n", 1, 1},
    };
    for (const auto& [after, rows, errors] : kCases) {
        SCOPED_TRACE(after);
        m_Folder.Write("Table/5_store.txt", std::string("0|0| $1 | +20 |-30\r\n") + after);
        // The list is emptied so that the count covers this case alone.
        Tables().m_ShopList.clear();
        m_Errors.clear();
        Tables().Load_Shop();

        ASSERT_EQ(Tables().m_ShopList.size(), rows);
        // Spaces and a plus sign are accepted around numbers, while a text field keeps its spaces.
        EXPECT_THAT(Tables().m_ShopList[0], testing::FieldsAre(0, 0, " $1 ", 20, -30));
        EXPECT_EQ(m_Errors, std::vector<std::string>(errors, "Load_Shop"));
    }
}

TEST_F(TablesTest, TheGamesOwnTablesHaveTheRowsThatTheScreensAddress) {
    TableDataManager& tables = Tables();
    using T = TableDataManager;
    for (const auto load :
         {&T::Load_GateWay, &T::Load_GoldBox, &T::Load_Shop, &T::Load_DailyReward, &T::Load_FoodTruck,
          &T::Load_MissionGold, &T::Load_BuyGold, &T::Load_Achivement, &T::Load_Cp, &T::Load_FreeCoinReward,
          &T::Load_PackageItem, &T::Load_FreeBoxReward}) {
        (tables.*load)();
    }
    EXPECT_THAT(m_Errors, IsEmpty());
    EXPECT_EQ(tables.m_ShopList.size(), 9u);
    EXPECT_EQ(tables.m_DailyReward.size(), 11u);
    // The row number is used as an index, so the table needs at least one row more than its value.
    EXPECT_GT(std::ssize(tables.m_buyprice), BuyPrice::kGatewayRow);

    EXPECT_EQ(tables.m_missiongold.size(), 7u);
    // Exactly one entry of each row's items must be 0.
    for (const MissionGold& row : tables.m_missiongold) EXPECT_EQ(std::ranges::count(row.item, 0), 1);

    // The garage shows the last four packages but sells the first four.
    ASSERT_EQ(tables.m_packageitem.size(), 8u);
    // Rows 4 to 7 must repeat rows 0 to 3 in all but their own number, or the garage would show
    // one offer and sell another.
    for (int row = 0; row < 4; ++row) {
        const Packageitem& sold = tables.m_packageitem[row];
        EXPECT_THAT(tables.m_packageitem[row + 4],
                    testing::FieldsAre(row + 4, sold.itemcnt, sold.glodcnt, sold.price));
    }
    // Rows must ascend by type and, within a type, by value.
    EXPECT_TRUE(std::ranges::is_sorted(
        tables.m_achivement, {}, [](const GPGSAchivement& row) { return std::pair(row.type, row.value); }));
}

TEST_F(TablesTest, TheGamesOwnTextsAreAllReadInOrderAndComplete) {
    Tables().Load_LocalizingTable();
    const std::vector<LocalizingT>& rows = Tables().m_LocalizingData;
    const std::string file = Resources::LoadText("Table/Text").value();
    // Reading stops at a broken line, so equal counts prove that it reached the end of the file.
    // Ten bars make eleven fields: the index and ten languages.
    EXPECT_EQ(std::ranges::count(file, '\n'), std::ssize(rows));
    EXPECT_EQ(std::ranges::count(file, '|'), 10 * std::ssize(rows));
    EXPECT_THAT(file, testing::Not(testing::HasSubstr("||")));
    // Strictly rising indices also rule out duplicates.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].index, rows[i].index);
}

TEST_F(TablesTest, TextsFollowTheLanguageAndFallBackToEnglish) {
    m_Folder.Write("Table/Text.txt",
                   "5|ko|en|ja|zh_TW|zh_CN|de|fr|ru|hi|pl\n"
                   "5|a|b|c|d|e|f|g|h|i|j\n"
                   "6|too|short\n");
    Tables().Load_LocalizingTable();
    for (const char* code : {"ko", "en", "ja", "zh_TW", "zh_CN", "de", "fr", "ru"}) {
        Tables().LocalTextSetting(code);
        EXPECT_EQ(LocalText(5), code);
    }
    Tables().LocalTextSetting("hi");
    // An unknown code changes nothing, so the 8 stored for "hi" remains. Its text is nevertheless
    // the English one, as it is for a language number out of range.
    Tables().LocalTextSetting("xx");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 8);
    EXPECT_EQ(LocalText(5), "en");
    Tables().currentLanguage = static_cast<Language>(-3);
    EXPECT_EQ(LocalText(5), "en");

    EXPECT_EQ(LocalText(6), "NULL Data");
    EXPECT_THAT(m_Errors, ElementsAre("Error :2  Load_LocalizingTable", "6 : Localizing Data NULL"));
}

TEST_F(TablesTest, ALocalizedLabelCatchesUpWhenItIsShownAgain) {
    m_Folder.Write("Table/Text.txt", "5|ko|en|ja|zh_TW|zh_CN|de|fr|ru|hi|pl\n");
    Tables().Load_LocalizingTable();
    SceneObject& caption = Root().AddChild("Caption");
    const Label& label = caption.Add<Label>();
    caption.Add<TextLocalization>(5);

    Tables().LocalTextSetting("de");
    // A change of language does not reach a label on display; it reads its text anew when it is
    // switched on.
    EXPECT_EQ(label.Text(), "en");
    caption.SetActive(false);
    caption.SetActive(true);
    EXPECT_EQ(label.Text(), "de");
}

TEST_F(TablesTest, TheFirstRunTakesTheSystemsLanguageAndLaterRunsKeepIt) {
    // The region matters only for Chinese here: "zh_HK" takes the traditional texts, plain "zh"
    // the simplified. "kok_IN" begins like "ko" but is another language, so it gets English.
    const std::pair<const char*, Language> kCases[] = {
        {"de_AT", Language::DE}, {"ko", Language::KO},    {"zh_HK", Language::ZH_TW},
        {"zh", Language::ZH_CN}, {"sv_SE", Language::EN}, {"kok_IN", Language::EN},
    };
    for (const auto& [locale, language] : kCases) {
        // An empty store makes the next start a first run; the one after it, in French, must keep
        // the choice.
        m_Devices.preferences = std::make_shared<PreferenceStore>();
        EXPECT_EQ(StartIn(locale), language) << locale;
        EXPECT_EQ(StartIn("fr_FR"), language) << locale;
    }
    Tables().LocalTextSetting("ja");
    EXPECT_EQ(StartIn("en_GB"), Language::JA);
}

}  // namespace
}  // namespace crumbtrail
