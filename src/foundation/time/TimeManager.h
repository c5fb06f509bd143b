#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/pool/Singleton.h"

namespace crumbtrail {

enum class TimerType { SpecialMission = 1, Package = 2, FreeCoin = 3 };

/// Where the two countdowns show: the world map's menu and the shop.
class TimerDisplay {
public:
    virtual ~TimerDisplay() = default;
    /// The text is empty when the time is over.
    virtual void ShowMissionTime(const std::string& text) = 0;
    virtual void ShowFreeCoinTime(const std::string& text) = 0;
    /// Puts the free-coin buttons back to their ready look.
    virtual void ShowFreeCoinReady() = 0;
    virtual void HideMissionIcon() = 0;
};

/// The cool-downs of the special mission and the free coin, and the timers that run over days. All go by the
/// device's local time; a `time` is in the ticks of `DateTime`.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr const char* kObjectName = "TimeManager";
    static constexpr int duringtime = 86400;  ///< Seconds in a day.

    /// Set by the free-coin pop-up while it shows. It is then told of the cool-down's end in place of the
    /// display.
    static inline SceneStatic<Action> FreeCoinDisplay;

    /// Loads the two cool-downs and refreshes their displays every second from now on.
    void Init();

    /// The time left as text. When none is left it ends the cool-down of that type and returns the empty
    /// text.
    std::string RefreshTimer(std::int64_t time, TimerType type);
    /// Whether `time` has come.
    static bool CheckCoolTime(std::int64_t time);
    /// "MM:SS", or "HH:MM:SS" from one hour on.
    static std::string MakeTimeFromSecond(int seconds);

    /// Opens the special mission's window for a day, as of the next `Init`. Other types only save the store.
    static void SetSaleTimer(TimerType type);
    /// Starts the wait for the next free coin and stores its end.
    void StartFreeCoinCooldown(int seconds);

    // Day timers. The first of each pair arms it; the second tells whether it is due, as it is when never
    // armed.
    static void AddFreeSetting();
    static bool AddFreeCheck();
    static void MissionDaySetting();
    static bool MissionDayChk();
    static void DailySetting();
    static bool DailyCheck();
    static void SuperSaleDaySetting();
    static bool SuperSaleDayChk();

    // Set by the scene; both may be left out.
    TimerDisplay* m_Display = nullptr;
    std::function<bool()> m_IsRewardedAdReady;

    bool timemanagerInitchk = false;
    std::int64_t m_missionremaintime = 0;  ///< When the special mission's window closes.
    std::int64_t m_freecointime = 0;       ///< When the free coin's cool-down ends; 0 when none runs.
    bool supersaletimechk = false;         ///< This run began in a hot-time window, so the shop has its sale.
    bool missiontimechk = false;
    bool freecoinchk = false;

private:
    Routine Co_Refresh();
    void EndMissionWindow();
    void EndFreeCoinCooldown();
    bool IsRewardedAdReady() const { return m_IsRewardedAdReady && m_IsRewardedAdReady(); }
};

}  // namespace crumbtrail
