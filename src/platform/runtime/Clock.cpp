/*
 * Asks the C library for the local offset from UTC, and runs the manual clock as a start moment
 * plus `Time::RealNow()`.
 */
#include "platform/runtime/Clock.h"

#include <ctime>

#include "platform/scene/Time.h"

namespace crumbtrail {

using namespace std::chrono;

seconds SystemClock::UtcOffset() const {
    const std::time_t now = system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

ManualClock::ManualClock() : m_Start(sys_days(2026y / June / 1) + 8h) {}

Clock::TimePoint ManualClock::Now() const {
    return m_Start + duration_cast<TimePoint::duration>(duration<double>(Time::RealNow()));
}

void ManualClock::Set(TimePoint now) {
    // At 9:30, setting 10:00 moves the start by 30 minutes.
    m_Start += now - Now();
}

}  // namespace crumbtrail
