#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace crumbtrail::autoplay {

/// Ends the process when one stretch of work, such as a frame or a play, runs far past any honest time on the
/// wall clock. A loop cannot notice that it hangs inside one of its own steps, so the watchdog looks from a
/// thread of its own: it prints what hung to the standard error and exits at once with `kHung`.
class Watchdog {
public:
    static constexpr int kHung = 3;
    /// If set, the limit of every watchdog in seconds; 0 switches them off, as when a debugger stops the run.
    static constexpr const char* kLimitVariable = "CRUMBTRAIL_WATCHDOG_SECONDS";

    /// Allows `seconds` for each stretch, unless `kLimitVariable` says otherwise.
    explicit Watchdog(double seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    double Limit() const { return m_Limit.count(); }

    /// Gives the stretch that `what` names its full time from now. The message shows `what` as it stands.
    void Start(std::string what);
    /// Nothing is watched until the next `Start`.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    void Watch();

    std::chrono::duration<double> m_Limit;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Ended = false;
    std::string m_What;
    std::optional<Clock::time_point> m_Deadline;
    std::thread m_Thread;
};

}  // namespace crumbtrail::autoplay
