/*
 * Tracks how far the player has come in each achievement family. GameData holds the number of
 * thresholds passed, the table gives the values, and the manager caches the next one per family. A
 * compare that reaches the cached value raises the count and refreshes the cache.
 */
#include <algorithm>

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"

namespace crumbtrail {
namespace {

constexpr int kNoThreshold = -1;
constexpr int kBestScoreBoard = 0;

struct Family {
    AchievementType type;
    int GameData::*passed;
    int GameManager::*next;
};

constexpr Family kFamilies[] = {
    {AchievementType::Stage, &GameData::AcvStageIndex, &GameManager::AcvNextStage},
    {AchievementType::Star, &GameData::AcvStarIndex, &GameManager::AcvNextStar},
    {AchievementType::Combo, &GameData::AcvComboIndex, &GameManager::AcvNextCombo},
    {AchievementType::Score, &GameData::AcvScoreIndex, &GameManager::AcvNextScore},
};

const Family& FamilyOf(AchievementType type) {
    return *std::ranges::find(kFamilies, type, &Family::type);
}

}  // namespace

// The index counts from the family's first row, so its rows must stand together in the table. With
// three rows, index 2 gives the last value, while index 3 meets the end or another type and gives
// -1.
int GameManager::GPGS_AchievemenetNextValue(AchievementType type, int index) {
    const std::vector<GPGSAchivement>& rows = TableDataManager::Instance()->m_achivement;
    const auto first = std::ranges::find(rows, type, &GPGSAchivement::type);
    if (index < 0 || index >= rows.end() - first || first[index].type != type) return kNoThreshold;
    return first[index].value;
}

void GameManager::RefreshAchievements() {
    for (const Family& family : kFamilies) {
        this->*family.next = GPGS_AchievemenetNextValue(family.type, m_GameData.*family.passed);
    }
}

void GameManager::GPGS_AchivenmentCompare(AchievementType type, int current_value) {
    const int next = this->*FamilyOf(type).next;
    // Without the test for -1, a finished family would keep advancing, since any value from 0 up
    // exceeds it.
    if (m_GameData.LoginChk && next != kNoThreshold && current_value >= next) GPGS_AchivementUpdate(type);
}

void GameManager::GPGS_AchivementUpdate(AchievementType type) {
    m_GameData.Add(FamilyOf(type).passed, 1);
    RefreshAchievements();
}

void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
    if (m_GameData.LoginChk && type == kBestScoreBoard) m_GameData.Set(&GameData::MyBestScore, value);
}

}  // namespace crumbtrail
