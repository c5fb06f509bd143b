/*
 * Turns tick counts into calendar dates and back. `FromCalendar` and `ToCalendar` meet at
 * `kFirstDay`, the zero of the ticks, and apply no zone; `Now` adds the device's offset from UTC
 * itself, before it counts. `Parse` and `ToString` share one layout, and `Parse` relies on that
 * for its check.
 */
#include "foundation/time/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Devices.h"

namespace crumbtrail {
namespace {

using namespace std::chrono;
using TickCount = duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr sys_days kFirstDay = 1y / January / 1;
constexpr int kTmFirstYear = 1900;

DateTime FromCalendar(sys_time<TickCount> time) {
    return DateTime((time - kFirstDay).count());
}

std::tm ToCalendar(DateTime time) {
    // Rounds down, also before 1970 where the count is negative: half a second before 1970 gives
    // -1, not 0.
    const std::time_t unixTime =
        floor<seconds>(kFirstDay + TickCount(time.Ticks())).time_since_epoch().count();
    std::tm calendar{};
    gmtime_r(&unixTime, &calendar);
    return calendar;
}

}  // namespace

DateTime DateTime::Now() {
    const Clock& clock = *CurrentDevices().clock;
    return FromCalendar(floor<TickCount>(clock.Now()) + clock.UtcOffset());
}

DateTime DateTime::StartOfYear(int year) {
    return FromCalendar(sys_days(std::chrono::year(year) / January / 1));
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    std::tm calendar{};
    if (!strptime(text.c_str(), "%Y/%m/%d %H:%M:%S", &calendar)) return std::nullopt;
    // `timegm` carries days over, so 2023/02/31 becomes 2023/03/03 and no longer matches the text.
    const DateTime time = FromCalendar(sys_seconds(seconds(timegm(&calendar))));
    // Writing it back shows up a 31 February, and anything left over at the end.
    return time.ToString() == text ? std::optional(time) : std::nullopt;
}

int DateTime::Day() const {
    return ToCalendar(*this).tm_mday;
}

int DateTime::Hour() const {
    return ToCalendar(*this).tm_hour;
}

std::string DateTime::ToString() const {
    const std::tm calendar = ToCalendar(*this);
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", calendar.tm_year + kTmFirstYear,
                       calendar.tm_mon + 1, calendar.tm_mday, calendar.tm_hour, calendar.tm_min,
                       calendar.tm_sec);
}

}  // namespace crumbtrail
