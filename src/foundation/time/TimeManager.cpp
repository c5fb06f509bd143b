/*
 * Keeps two countdowns and a set of day timers in the saved preferences. `Init` loads the ends of
 * the countdowns and starts one endless routine, which passes each running countdown through
 * `RefreshTimer` once a second; that either words the time left or ends the countdown and clears
 * its stored end. The flags `missiontimechk` and `freecoinchk` tell the routine what is running.
 * The day timers take no part in this: they are dates in text form, compared with the clock when
 * someone asks.
 */
#include "foundation/time/TimeManager.h"

#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/DateTime.h"
#include "platform/runtime/Devices.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/Log.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {
namespace {

constexpr std::string_view kMissionTimeKey = "MissionTime";
constexpr std::string_view kFreeCoinTimeKey = "FreeCoinTime";
constexpr float kRefreshInterval = 1;

/// A due time that is kept as plain text.
struct DayTimer {
    std::string_view key;
    int days;

    void Arm() const {
        PreferenceStore& store = *CurrentDevices().preferences;
        store.SetString(key, DateTime::Now().PlusSeconds(days * TimeManager::duringtime).ToString());
        store.Save();
    }

    // A missing or unreadable date does not parse, and so counts as due.
    bool IsDue() const {
        const auto due = DateTime::Parse(CurrentDevices().preferences->GetString(key).value_or(""));
        return !due || *due < DateTime::Now();
    }
};

// A day here is 24 hours from the arming, not a calendar day: a timer of 1 armed at 15:00 comes
// due at 15:00 on the next day.
constexpr DayTimer kAdFreeOffer{"AddFreeDate", 1};
constexpr DayTimer kSpecialMission{"MissionDay", 3};
constexpr DayTimer kDailyReward{"dailyRewardDate", 1};
constexpr DayTimer kSuperSale{"SuperSaleDay", 5};

}  // namespace

void TimeManager::Init() {
    timemanagerInitchk = true;
    m_missionremaintime = SecurityPlayerPrefs::GetLong(kMissionTimeKey, 0);
    m_freecointime = SecurityPlayerPrefs::GetLong(kFreeCoinTimeKey, 0);
    missiontimechk = !CheckCoolTime(m_missionremaintime);
    // `m_IsRewardedAdReady` has to be set before `Init`, because without it the answer is no and
    // the free-coin countdown stays off.
    freecoinchk = !CheckCoolTime(m_freecointime) && IsRewardedAdReady();
    StartRoutine(Co_Refresh());
}

Routine TimeManager::Co_Refresh() {
    while (true) {
        if (missiontimechk) {
            // In the round that ends the window, the display first hides its icon and then gets
            // one empty text. After that the cleared flag skips this step.
            const std::string left = RefreshTimer(m_missionremaintime, TimerType::SpecialMission);
            if (m_Display) m_Display->ShowMissionTime(left);
        }
        if (freecoinchk) {
            const std::string left = RefreshTimer(m_freecointime, TimerType::FreeCoin);
            if (m_Display) m_Display->ShowFreeCoinTime(left);
        }
        co_await Seconds{kRefreshInterval};
    }
}

std::string TimeManager::RefreshTimer(std::int64_t time, TimerType type) {
    const std::int64_t now = DateTime::Now().Ticks();
    // Whole seconds, rounded down: with half a second left the text is "00:00" and the countdown
    // still runs. An end too far off for an int is held at the limit.
    if (time > now) return MakeTimeFromSecond(SaturateToInt((time - now) / DateTime::kTicksPerSecond));
    if (type == TimerType::FreeCoin) EndFreeCoinCooldown();
    if (type == TimerType::SpecialMission) EndMissionWindow();
    return {};
}

void TimeManager::EndMissionWindow() {
    // The flag alone stops the countdown; `m_missionremaintime` keeps its past value.
    missiontimechk = false;
    if (m_Display) m_Display->HideMissionIcon();
    SecurityPlayerPrefs::SetLong(kMissionTimeKey, 0);
    // Only in the store: a special stage that is being played keeps its level.
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
}

void TimeManager::EndFreeCoinCooldown() {
    LogInfo("광고 쿨타임 종료 freecoinchk 111111:::::::::::::::::::::::::");
    // `RefreshTimer` is public and may be given a past time when nothing runs. Without this check
    // such a call would move on to the next reward.
    if (!freecoinchk) return;
    LogInfo("광고 쿨타임 종료 freecoinchk 22222222222:::::::::::::::::::::::::");
    if (IsRewardedAdReady()) {
        if (const Action popUp = FreeCoinDisplay.Get()) {
            popUp();
        } else if (m_Display) {
            m_Display->ShowFreeCoinReady();
        }
    }
    // This comes after the calls to the pop-up or display, so those must not start a new
    // cool-down: it would be wiped here.
    freecoinchk = false;
    m_freecointime = 0;
    SecurityPlayerPrefs::SetLong(kFreeCoinTimeKey, 0);

    GameData& data = GameManager::Instance->m_GameData;
    // Steps to the next reward and wraps at the end of the list: with 5 rewards, index 4 leads to
    // 5, which is out of range and becomes 0.
    const int next = SaturatingAdd(data.FreeRewardnowindex, 1);
    data.Set(&GameData::FreeRewardnowindex,
             next < std::ssize(TableDataManager::Instance()->m_FreeRewardlist) ? next : 0);
}

bool TimeManager::CheckCoolTime(std::int64_t time) {
    return time <= DateTime::Now().Ticks();
}

std::string TimeManager::MakeTimeFromSecond(int seconds) {
    // 125 gives "02:05" and 3725 gives "01:02:05".
    const int hours = seconds / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

void TimeManager::SetSaleTimer(TimerType type) {
    if (type == TimerType::SpecialMission) {
        SecurityPlayerPrefs::SetLong(kMissionTimeKey, DateTime::Now().PlusSeconds(duringtime).Ticks());
    }
    SecurityPlayerPrefs::Save();
}

void TimeManager::StartFreeCoinCooldown(int seconds) {
    // The running routine picks the countdown up in its next round, and the stored end lets a
    // later `Init` resume it.
    freecoinchk = true;
    m_freecointime = DateTime::Now().PlusSeconds(seconds).Ticks();
    SecurityPlayerPrefs::SetLong(kFreeCoinTimeKey, m_freecointime);
}

void TimeManager::AddFreeSetting() {
    kAdFreeOffer.Arm();
}

bool TimeManager::AddFreeCheck() {
    return kAdFreeOffer.IsDue();
}

void TimeManager::MissionDaySetting() {
    kSpecialMission.Arm();
}

bool TimeManager::MissionDayChk() {
    return kSpecialMission.IsDue();
}

void TimeManager::DailySetting() {
    kDailyReward.Arm();
}

bool TimeManager::DailyCheck() {
    return kDailyReward.IsDue();
}

void TimeManager::SuperSaleDaySetting() {
    kSuperSale.Arm();
}

bool TimeManager::SuperSaleDayChk() {
    return kSuperSale.IsDue();
}

}  // namespace crumbtrail
