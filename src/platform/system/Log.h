#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace crumbtrail {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the log, which is standard error unless a `LogCapture` exists.
void WriteLog(LogLevel level, std::string_view line);

/// Sends the log to a function for as long as it lives. Captures nest; the newest gets the lines.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink m_Previous;
};

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace crumbtrail
