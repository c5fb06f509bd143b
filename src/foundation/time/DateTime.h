#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace crumbtrail {

/// A date and time of day in no particular zone, counted as saves count it: in ticks of 100 ns since the
/// start of the year 1. The default is the zero time, which stands for none.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    /// The local time by the device's clock.
    static DateTime Now();
    static DateTime StartOfYear(int year);
    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(const std::string& text);

    std::int64_t Ticks() const { return m_Ticks; }
    int Day() const;
    int Hour() const;
    /// "yyyy/MM/dd HH:mm:ss"
    std::string ToString() const;

    DateTime PlusSeconds(std::int64_t seconds) const { return DateTime(m_Ticks + seconds * kTicksPerSecond); }
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on a defaulted comparison
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

}  // namespace crumbtrail
