#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/pool/Singleton.h"
#include "foundation/tables/TableRows.h"

namespace crumbtrail {

/// The balancing tables and the texts that the player reads.
class TableDataManager : public Singleton<TableDataManager> {
public:
    static constexpr const char* kObjectName = "TableDataManager";

    /// The game offers `KO` to `RU`; the others show English.
    enum class Language { KO, EN, JA, ZH_TW, ZH_CN, DE, FR, RU, HI, PL, AR };

    Language currentLanguage = Language::EN;
    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GateWay> m_GateWay;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<ShopList> m_ShopList;
    std::vector<DailyReward> m_DailyReward;
    std::vector<FoodTruckinfo> m_Foodtruck;
    std::vector<MissionGold> m_missiongold;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<CpInfo> m_cp;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<Packageitem> m_packageitem;
    std::vector<FreeBox> m_FreeBoxlist;

    // Each loader appends its table's rows. At a fault it logs an error and keeps the rows before it.
    void Load_GateWay();
    void Load_GoldBox();
    void Load_Shop();
    void Load_DailyReward();
    void Load_FoodTruck();
    void Load_MissionGold();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_Cp();
    void Load_FreeCoinReward();
    void Load_PackageItem();
    void Load_FreeBoxReward();
    void Load_LocalizingTable();

    /// A text in the current language; "NULL Data", with an error in the log, for an unknown number.
    std::string GetLocalizeText(int nIndex) const;
    /// Switches to the language with a code such as "zh_TW", if there is one, and stores the language in use.
    void LocalTextSetting(std::string_view getlanguagetype);
    /// For start-up: a returning player gets the stored language, a first run stores the one in use.
    void SettleLanguage(bool isFirstRun);

private:
    void SetLanguage(Language language);
    void StoreLanguage() const;
};

/// `GetLocalizeText` of the scene's table manager.
std::string LocalText(int number);

/// Logs at error level that `table` ends before row `index`.
void LogMissingRow(std::string_view table, int index);

/// Row `index` of a table that its reader addresses by position, or null, with an error in the log, when
/// the table is too short for it. The reader then makes no offer that needs the row.
template <typename Row>
const Row* TableRow(const std::vector<Row>& rows, int index, std::string_view table) {
    if (index >= 0 && index < static_cast<int>(rows.size())) return &rows[index];
    LogMissingRow(table, index);
    return nullptr;
}

}  // namespace crumbtrail
