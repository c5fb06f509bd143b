/*
 * Fills the balancing and text tables from resources and serves texts in the current language.
 * Each loader passes a resource and its vector through `Load` or `AppendRows` to `ReadTable`,
 * which calls back for each line; the row type then selects the `ReadRow` that knows the columns.
 * `currentLanguage` decides which text column is read, and its number is what the preferences
 * store. The order of `Language` therefore ties together the code list, the column list and the
 * stored choice.
 */
#include "foundation/tables/TableDataManager.h"

#include <algorithm>
#include <array>

#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/tables/TableReader.h"
#include "platform/draw/Label.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

// Holds the position in `Language` as a number, so reordering the enum would change what players
// have already stored.
constexpr const char* kLanguageKey = "CurrenLanguage";

// Both in the order of `Language`.
constexpr std::array<std::string_view, 11> kLanguageCodes = {"ko", "en", "ja", "zh_TW", "zh_CN", "de",
                                                             "fr", "ru", "hi", "pl",    "ar"};
// Shorter than `Language` on purpose of `GetLocalizeText`: positions past its end, `HI`, `PL` and
// `AR`, fall back to English.
constexpr std::array kOfferedColumns = {&LocalizingT::kor,   &LocalizingT::eng,   &LocalizingT::ja,
                                        &LocalizingT::zh_TW, &LocalizingT::zh_CN, &LocalizingT::de,
                                        &LocalizingT::fr,    &LocalizingT::ru};

FontFace FaceOf(TableDataManager::Language language) {
    using enum TableDataManager::Language;
    switch (language) {
        case KO: return FontFace::Korean;
        case ZH_TW: return FontFace::TraditionalChinese;
        case ZH_CN: return FontFace::SimplifiedChinese;
        // Also the face for English and the other languages without a case.
        default: return FontFace::Japanese;
    }
}

// The arguments of each `ReadRow` must follow the file's columns. A line with too few fields is
// refused, while extra fields at its end are ignored.
bool ReadRow(TableLine line, GateWay& row) {
    return line.Read(row.index, row.stage, row.needstar, row.theme);
}

bool ReadRow(TableLine line, GoldBoxStage& row) {
    return line.Read(row.index, row.stage, row.gold);
}

bool ReadRow(TableLine line, DailyReward& row) {
    return line.Read(row.index, row.type, row.reward1, row.reward2);
}

bool ReadRow(TableLine line, ShopList& row) {
    return line.Read(row.index, row.saletype, row.price, row.gold, row.salegold);
}

bool ReadRow(TableLine line, FoodTruckinfo& row) {
    return line.Read(row.index, row.grade, row.openlevel, row.moveplus, row.scoreplus, row.goldplus,
                     row.bonusplus);
}

bool ReadRow(TableLine line, MissionGold& row) {
    return line.Read(row.index, row.theme, row.rewardgold, row.item[0], row.item[1], row.item[2]);
}

bool ReadRow(TableLine line, BuyPrice& row) {
    return line.Read(row.index, row.type, row.typeindex, row.buyprice);
}

bool ReadRow(TableLine line, GPGSAchivement& row) {
    int type = 0;
    const bool isRead = line.Read(row.index, row.point, type, row.value);
    // The file's 0 to 3 mean `Stage`, `Star`, `Combo` and `Score`. After a failed read the cast
    // does no harm, because the caller drops the row.
    row.type = static_cast<AchievementType>(type);
    return isRead;
}

bool ReadRow(TableLine line, CpInfo& row) {
    return line.Read(row.num, row.value);
}

bool ReadRow(TableLine line, FreeReward& row) {
    return line.Read(row.index, row.cooltime, row.type, row.kind, row.reward);
}

bool ReadRow(TableLine line, Packageitem& row) {
    return line.Read(row.index, row.itemcnt, row.glodcnt, row.price);
}

bool ReadRow(TableLine line, FreeBox& row) {
    // The two rates are neighbours in the file, although a running sum lies between them in the
    // struct.
    return line.Read(row.index, row.type, row.kind, row.reward, row.rate1, row.rate2);
}

// Needs all eleven fields. A text may be empty, but its separator must be there.
bool ReadRow(TableLine line, LocalizingT& row) {
    return line.Read(row.index, row.kor, row.eng, row.ja, row.zh_TW, row.zh_CN, row.de, row.fr, row.ru,
                     row.hi, row.pl);
}

/// Returns the number of the line that failed, if one did.
template <typename Row>
std::optional<int> AppendRows(std::string_view resource, std::vector<Row>& rows) {
    return ReadTable(resource, [&rows](TableLine line) {
        Row row;
        // A row is added only once it has been read whole, so a fault leaves no half-filled row
        // behind.
        if (!ReadRow(line, row)) return false;
        rows.push_back(std::move(row));
        return true;
    });
}

template <typename Row>
void Load(std::string_view resource, std::vector<Row>& rows, std::string_view errorLine) {
    if (AppendRows(resource, rows).has_value()) WriteLog(LogLevel::Error, errorLine);
}

}  // namespace

void LogMissingRow(std::string_view table, int index) {
    LogError("{} has no row {}", table, index);
}

// None of the loaders clears its vector first, so calling one twice doubles the rows.
void TableDataManager::Load_GateWay() {
    Load("Table/1_gateway", m_GateWay, "Load_GateWay");
}

void TableDataManager::Load_GoldBox() {
    Load("Table/2_goldbox", m_GoldBoxStage, "Load_GoldBox");
}

void TableDataManager::Load_Shop() {
    Load("Table/5_store", m_ShopList, "Load_Shop");
}

void TableDataManager::Load_DailyReward() {
    Load("Table/4_daily_reward", m_DailyReward, "Load_DailyReward");
}

void TableDataManager::Load_FoodTruck() {
    Load("Table/6_foodcar", m_Foodtruck, "Load_FoodTruck");
}

void TableDataManager::Load_MissionGold() {
    Load("Table/7_mission", m_missiongold, "Load_MissionGold");
}

void TableDataManager::Load_BuyGold() {
    Load("Table/8_buyprice", m_buyprice, "Load_BuyGold error");
}

void TableDataManager::Load_Achivement() {
    // Rows stay in file order, so the file itself must keep each type together and ascending.
    Load("Table/9_gpgs", m_achivement, "Load_Achivement error");
}

void TableDataManager::Load_Cp() {
    Load("Table/10_cp", m_cp, "Load_cp error");
}

void TableDataManager::Load_FreeCoinReward() {
    Load("Table/11_freecoin", m_FreeRewardlist, "Load_FreeCoinReward");
}

void TableDataManager::Load_PackageItem() {
    Load("Table/12_specialitem", m_packageitem, "Load_PackageItem");
}

void TableDataManager::Load_FreeBoxReward() {
    Load("Table/13_freeBox", m_FreeBoxlist, "Load_FreeBoxReward");
}

void TableDataManager::Load_LocalizingTable() {
    if (const auto line = AppendRows("Table/Text", m_LocalizingData)) {
        // The line number counts from 0, and a missing resource also shows as 0.
        LogError("Error :{}  Load_LocalizingTable", *line);
    }
}

std::string TableDataManager::GetLocalizeText(int nIndex) const {
    // Searches by the `index` column, not by position; of two rows with the same number the first
    // counts.
    const auto row = std::ranges::find(m_LocalizingData, nIndex, &LocalizingT::index);
    if (row == m_LocalizingData.end()) {
        LogError("{} : Localizing Data NULL", nIndex);
        return "NULL Data";
    }
    // `FR` is 6 and picks `fr`; `PL` is 9, past the eight columns, and gets English. A negative
    // stored number turns into a huge one here and gets English too.
    const auto column = static_cast<std::size_t>(currentLanguage);
    return column < kOfferedColumns.size() ? (*row).*kOfferedColumns[column] : row->eng;
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    const auto code = std::ranges::find(kLanguageCodes, getlanguagetype);
    // The position of the code is the language: "zh_TW" stands at 3, which is `ZH_TW`.
    if (code != kLanguageCodes.end()) SetLanguage(static_cast<Language>(code - kLanguageCodes.begin()));
    StoreLanguage();
}

void TableDataManager::SettleLanguage(bool isFirstRun) {
    if (isFirstRun) {
        // Without this, the next run would find no entry and fall back to 0, which is `KO`.
        StoreLanguage();
    } else {
        SetLanguage(static_cast<Language>(SecurityPlayerPrefs::GetInt(kLanguageKey, 0)));
    }
}

// Changes text and font together, so that the default face can draw the new language. It does not
// store the choice.
void TableDataManager::SetLanguage(Language language) {
    currentLanguage = language;
    Label::SetDefaultFace(FaceOf(language));
}

void TableDataManager::StoreLanguage() const {
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(currentLanguage));
}

std::string LocalText(int number) {
    return TableDataManager::Instance()->GetLocalizeText(number);
}

}  // namespace crumbtrail
