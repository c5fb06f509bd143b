/*
 * Sends each log line to the newest capture, or to standard error when `g_Sink` is empty.
 */
#include "platform/system/Log.h"

#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace crumbtrail {
namespace {

LogCapture::Sink g_Sink;

spdlog::logger& StandardError() {
    // Made on the first line that needs it. This kind of sink takes no lock, so lines must come
    // from one thread at a time.
    static spdlog::logger logger = [] {
        spdlog::logger made("crumbtrail", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%H:%M:%S.%e %^%l%$: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (g_Sink) return g_Sink(level, line);
    switch (level) {
        case LogLevel::Info: return StandardError().info(line);
        case LogLevel::Warning: return StandardError().warn(line);
        case LogLevel::Error: return StandardError().error(line);
    }
}

// Each capture keeps the sink it displaced, so captures must end in reverse order.
LogCapture::LogCapture(Sink sink) : m_Previous(std::exchange(g_Sink, std::move(sink))) {}

LogCapture::~LogCapture() {
    g_Sink = std::move(m_Previous);
}

}  // namespace crumbtrail
