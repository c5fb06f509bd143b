#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonField.h"
#include "foundation/save/SSD.h"

namespace crumbtrail {

inline constexpr int kBoosterCount = 3;
inline constexpr int kMostStars = 3;

/// The player's state: the copy in memory of what the preference store holds, and the JSON of a backup.
/// Read the fields freely. Change them with `Set` and its kin, which write the field's key at once.
struct GameData {
    std::map<int, int> BestStars;  ///< Cache of the best stars by stage number.
    std::string BestStartData;     ///< The best stars as one digit a stage, stage 1 first.
    int MyGold = 0;
    int MyStar = 0;
    std::vector<int> MyItemCnt = std::vector<int>(kBoosterCount);
    int CurrentPart = 0;   ///< The map part of the newest stage reached, from 0.
    int CurrentStage = 0;  ///< That stage's place in its part, from 0.
    int NowMissionLevel = 0;
    bool GamePlayFirst = false;  ///< Stays true for the whole of the first run.
    bool LoginChk = false;
    bool AdsFreeChk = false;
    int AdsFreeDisplayCnt = 0;
    int FreeRewardnowindex = 0;
    bool RateRecodeChk = false;
    int RatePopupStage = 0;  ///< Where the player is next asked for a rating; -1 for never.
    bool sharechk = false;
    int AcvStageIndex = 0;
    int AcvStarIndex = 0;
    int AcvComboIndex = 0;
    int AcvScoreIndex = 0;
    int MyBestScore = 0;
    bool Bg_Snd = false;
    bool Effect_Snd = false;
    int Notification = 0;
    bool Packageitem1buychk = false;
    bool Packageitem2buychk = false;
    bool Packageitem3buychk = false;
    bool Packageitem4buychk = false;
    bool Packageitem5buychk = false;
    bool Packageitem6buychk = false;
    bool Packageitem7buychk = false;
    bool Packageitem8buychk = false;
    int HotTimeDay = 0;
    bool HotTimeHour1 = false;
    bool HotTimeHour2 = false;
    bool HotTimeHour3 = false;
    bool ItemTutorial1 = false;
    bool ItemTutorial2 = false;
    bool ItemTutorial3 = false;
    bool isUsedFacebookCoupon = false;
    std::string sd_key = "SSD_";

    static JsonFields<GameData> Fields();

    /// Reads the whole state from the store; a missing key gives a new player's value.
    void LoadData_PlayerPrefs();

    /// Writes the whole state, as after a restore. Each stage in `BestStartData` gets a new record
    /// that holds nothing but its stars.
    void SaveData_PlayerPrefs();

    /// Changes one field and stores it under its key: `data.Set(&GameData::sharechk, true)`.
    void Set(int GameData::*field, int value);
    void Set(bool GameData::*field, bool value);
    void SetBoosters(int booster, int count);
    void SetMapPosition(int part, int stageInPart);

    /// The same for a change by `amount`, which may be negative. They saturate.
    void Add(int GameData::*field, int amount);
    void AddGold(int amount) { Add(&GameData::MyGold, amount); }
    void AddBoosters(int booster, int amount);

    /// The number, from 1, of the newest stage reached on the whole map.
    int NewestStage() const;

    /// The stage's record, or one of zeros.
    SSD SSD_GetData(int stage) const;
    std::optional<SSD> SSD_Load(int stage) const;
    void SSD_Save(int stage, const SSD& sd) const;

    /// Each adds one to a total of the stage's record, stores it and returns the new total.
    int SSD_TotalPlayCnt_Plus(int stage) const;
    int SSD_TotalClearCnt_Plus(int stage) const;
    int SSD_TotalFailCnt_Plus(int stage) const;

    int GetBestStarCount(int stage);

    /// Raises the cached best and, unless `isGoogleLoad`, rebuilds and stores `BestStartData`.
    void SetBestStarCount(int stage, int starCount, bool isGoogleLoad);
};

}  // namespace crumbtrail
