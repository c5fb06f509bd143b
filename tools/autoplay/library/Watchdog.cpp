/*
 * Keeps one deadline that a second thread waits for, and ends the process when it passes. `Start`
 * and `Stop` set and clear the deadline under the mutex, and the thread reads it afresh after each
 * wake-up. With a limit of 0 no thread is made, and `Start` returns at once.
 */
#include "autoplay/library/Watchdog.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

namespace crumbtrail::autoplay {
namespace {

double LimitFromEnvironment(double seconds) {
    const char* text = std::getenv(Watchdog::kLimitVariable);
    if (!text || !*text) return seconds;
    char* end = nullptr;
    const double limit = std::strtod(text, &end);
    // Text after the number, as in "5s", is refused. The negated comparison also catches NaN,
    // which `limit < 0` would let through.
    if (*end || !(limit >= 0)) {
        fmt::print(stderr, "{} must be a number of seconds, not \"{}\"\n", Watchdog::kLimitVariable, text);
        std::exit(EXIT_FAILURE);
    }
    return limit;
}

}  // namespace

Watchdog::Watchdog(double seconds) : m_Limit(LimitFromEnvironment(seconds)) {
    if (m_Limit.count() > 0) m_Thread = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
    if (!m_Thread.joinable()) return;
    {
        // Setting the flag under the lock keeps it from falling between the watcher's test and its
        // wait, where the wake-up would be lost.
        const std::scoped_lock lock(m_Mutex);
        m_Ended = true;
    }
    m_Changed.notify_one();
    m_Thread.join();
}

void Watchdog::Start(std::string what) {
    if (!m_Thread.joinable()) return;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(m_Limit);
    std::unique_lock lock(m_Mutex);
    m_What = std::move(what);
    // A later deadline needs no wake-up, which would cost every frame: the watcher finds it when the earlier
    // one comes.
    const bool idle = !m_Deadline;
    m_Deadline = deadline;
    lock.unlock();
    if (idle) m_Changed.notify_one();
}

void Watchdog::Stop() {
    const std::scoped_lock lock(m_Mutex);
    m_Deadline.reset();
}

void Watchdog::Watch() {
    std::unique_lock lock(m_Mutex);
    while (!m_Ended) {
        if (!m_Deadline) {
            m_Changed.wait(lock);
        } else if (Clock::now() < *m_Deadline) {
            m_Changed.wait_until(lock, *m_Deadline);
        } else {
            fmt::print(stderr,
                       "{}: still running after {:g} s of wall-clock time; the watchdog ends the run\n",
                       m_What, m_Limit.count());
            std::fflush(stderr);
            // Skips destructors and exit handlers, which could block on the work that hangs; hence
            // the flush before it.
            std::_Exit(kHung);
        }
    }
}

}  // namespace crumbtrail::autoplay
