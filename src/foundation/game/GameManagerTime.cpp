/*
 * Asks the time server for UTC, derives the hot-time reward and sale from it, and runs the delayed
 * flags for advertisements. Without an answer the time is the zero time and the hot-time check is
 * skipped, which leaves the reward flag false.
 */
#include "foundation/game/GameManager.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/time/TimeManager.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

constexpr float kResultAdvertisementWait = 180;
constexpr float kResumeAdvertisementWait = 60;

/// Whole hours of the UTC day, both included.
struct HotTimeWindow {
    // The last hour counts in full: 2 to 4 covers 02:00 up to 04:59.
    int firstHour;
    int lastHour;
    bool GameData::*rewarded;
};

constexpr HotTimeWindow kHotTimeWindows[] = {
    {2, 4, &GameData::HotTimeHour1},
    {10, 12, &GameData::HotTimeHour2},
    {19, 21, &GameData::HotTimeHour3},
};

// The flag must outlive the wait; both callers pass members of the manager that runs the routine.
Routine Co_SetLater(bool* flag, float seconds) {
    co_await Seconds{seconds};
    *flag = true;
}

}  // namespace

DateTime GameManager::GetNetworkTime() {
    const std::optional<DateTime> time = AskTimeServer();
    if (!time) LogInfo("인터넷이 안돼서 시간못가져옴");
    return time.value_or(DateTime());
}

void GameManager::GetCurrentTime() {
    dailyrewardchk = false;
    m_adsRewardchk = false;
    const DateTime utc = GetNetworkTime();
    LogInfo("현재 시간 : {}", utc.ToString());
    if (utc != DateTime()) CheckHotTime(utc);
}

void GameManager::CheckHotTime(DateTime utc) {
    if (utc.Day() != m_GameData.HotTimeDay) {
        m_GameData.Set(&GameData::HotTimeDay, utc.Day());
        for (const HotTimeWindow& window : kHotTimeWindows) m_GameData.Set(window.rewarded, false);
    }
    for (const HotTimeWindow& window : kHotTimeWindows) {
        if (utc.Hour() < window.firstHour || utc.Hour() > window.lastHour) continue;
        // Read before the flag is set, so a first check at 10:30 earns the reward and a second one
        // that day gets only the sale. Windows must not overlap, or a later match would overwrite
        // this result.
        dailyrewardchk = !(m_GameData.*window.rewarded);
        m_GameData.Set(window.rewarded, true);
        TimeManager::Instance()->supersaletimechk = true;
    }
}

void GameManager::GameResultAddChk() {
    StartRoutine(Co_SetLater(&m_gameresult_add_displaychk, kResultAdvertisementWait));
}

void GameManager::ResumeAdsTimechk() {
    LogInfo("ResumeAdsTimechk::::::::{}", m_add_displaychk ? "True" : "False");
    m_add_displaychk = false;
    StartRoutine(Co_SetLater(&m_add_displaychk, kResumeAdvertisementWait));
}

}  // namespace crumbtrail
