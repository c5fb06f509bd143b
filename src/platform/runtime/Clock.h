#pragma once

#include <chrono>

namespace crumbtrail {

/// The calendar: what day and time it is for the player. Frame time is `Time`'s business.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    /// How far the player's local time is ahead of UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
};

/// A clock that is set by hand and from there runs with the frames.
class ManualClock final : public Clock {
public:
    /// Starts at 8 in the morning of 1 June 2026, in UTC.
    ManualClock();

    TimePoint Now() const override;
    std::chrono::seconds UtcOffset() const override { return m_UtcOffset; }

    void Set(TimePoint now);
    void Skip(std::chrono::seconds time) { m_Start += time; }
    void SetUtcOffset(std::chrono::seconds offset) { m_UtcOffset = offset; }

private:
    TimePoint m_Start;
    std::chrono::seconds m_UtcOffset{0};
};

}  // namespace crumbtrail
