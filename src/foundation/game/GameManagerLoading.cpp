/*
 * Loads the game in steps spread over frames: map tables, reward tables, player, texts, then the
 * network time. The order matters, because the achievement thresholds need their table, and both
 * the language and the hot-time check need the player's data. Each step reports to the title, if
 * there is one, and IsLoaded turns true only after the last.
 */
#include "foundation/common/DataError.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/stage/DataManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/system/FatalError.h"

namespace crumbtrail {
namespace {

constexpr int kStartingBoosters = 2;

void LoadMapTables(TableDataManager& tables) {
    tables.Load_GateWay();
    tables.Load_GoldBox();
}

void LoadRewardTables(TableDataManager& tables) {
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeCoinReward();
    tables.Load_PackageItem();
    tables.Load_FreeBoxReward();
}

}  // namespace

/// One step a frame, so that the title's bar is drawn between them.
Routine GameManager::Co_Loading() {
    // Starting from the editor skips this opening step, so loading then takes one frame less.
    if (!isPlayFromEditor) {
        if (m_Title) m_Title->ProgressLoading();
        TableLoadPlus();
        co_await NextFrame{};
    }
    LoadMapTables(*TableDataManager::Instance());
    TableLoadPlus();
    co_await NextFrame{};

    LoadRewardTables(*TableDataManager::Instance());
    TableLoadPlus();
    co_await NextFrame{};

    LoadPlayer();
    TableLoadPlus();
    co_await NextFrame{};

    LoadTexts();
    TableLoadPlus();
    co_await NextFrame{};

    GetCurrentTime();
    TableLoadPlus();
    co_await NextFrame{};

    // Set before the title is told, so that code run from ProgressLoadingEnd already sees the game
    // as loaded.
    m_Loaded = true;
    if (m_Title) m_Title->ProgressLoadingEnd();
    if (isPlayFromEditor) SetGameState(GAMESTATE::ThreeMatch);
}

void GameManager::TableLoadPlus() {
    if (m_Title) m_Title->ProgressState();
}

void GameManager::LoadPlayer() {
    // The world comes first: without it the game ends here, before anything has been written.
    try {
        m_WorldData = DataManager::LoadWorld();
    } catch (const DataError& error) {
        throw FatalError(error.what());
    }
    GameDataLoad();
    GameSetting();
}

void GameManager::LoadTexts() {
    TableDataManager& tables = *TableDataManager::Instance();
    tables.SettleLanguage(m_GameData.GamePlayFirst);
    tables.Load_LocalizingTable();
}

void GameManager::GameDataLoad() {
    m_GameData.LoadData_PlayerPrefs();
}

void GameManager::GameSetting() {
    RefreshAchievements();
    m_playnextdir = false;
    m_specialPopchk = SecurityPlayerPrefs::GetBool("SpecialPopchk", false);
    // Comes before CheckDayTimers, so that a new player's day timers have been set by the time
    // they are checked.
    if (m_GameData.GamePlayFirst) WelcomeNewPlayer();
    if (!m_GameData.AdsFreeChk) {
        GameResultAddChk();
        ResumeAdsTimechk();
    }
    CheckDayTimers();
    if (m_CreateAnalytics) m_CreateAnalytics();
}

void GameManager::WelcomeNewPlayer() {
    for (int booster = 0; booster < kBoosterCount; ++booster)
        m_GameData.SetBoosters(booster, kStartingBoosters);
    // Only the next run learns that it is not the first; this one stays the first to its end.
    m_GameData.Set(&GameData::GamePlayFirst, false);
    // Assigned directly, not through Set, so the stored value stays false. LoadTexts reads the
    // field in the next loading step.
    m_GameData.GamePlayFirst = true;
    TimeManager::AddFreeSetting();
    TimeManager::MissionDaySetting();
}

void GameManager::CheckDayTimers() {
    if (TimeManager::AddFreeCheck()) m_addfreedisplaychk = true;
    // When this check comes true, NowMissionLevel goes back to 0 and the mission day is set anew
    // for the next check.
    if (TimeManager::MissionDayChk()) {
        TimeManager::SetSaleTimer(TimerType::SpecialMission);
        TimeManager::MissionDaySetting();
        m_GameData.Set(&GameData::NowMissionLevel, 0);
    }
}

}  // namespace crumbtrail
