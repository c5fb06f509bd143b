/*
 * Runs the watchdog against real time: stretches that end in time, one that hangs, and a limit
 * taken from the environment instead of the constructor.
 */
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "autoplay/library/Watchdog.h"

namespace crumbtrail::autoplay {
namespace {

// Stretches that each end in time may together run far past the limit; the one that hangs ends the process
// and names itself.
TEST(WatchdogDeathTest, EndsTheRunOnlyWhenOneStretchOverruns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A value inherited from the shell would replace the 0.5 s given below.
    unsetenv(Watchdog::kLimitVariable);
    EXPECT_EXIT(
        {
            Watchdog watchdog(0.5);
            for (int frame = 1; frame <= 8; ++frame) {
                // Eight stretches of 100 ms make 0.8 s, so this gets through only if each start
                // begins the limit anew.
                watchdog.Start("frame " + std::to_string(frame));
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            watchdog.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            watchdog.Start("frame 9 of seed 7");
            std::this_thread::sleep_for(std::chrono::seconds(60));
        },
        testing::ExitedWithCode(Watchdog::kHung), "^frame 9 of seed 7: still running after 0.5 s");
}

TEST(Watchdog, TheEnvironmentSetsTheLimitAndZeroSwitchesItOff) {
    setenv(Watchdog::kLimitVariable, "0", 1);
    {
        Watchdog off(0.01);
        EXPECT_EQ(off.Limit(), 0);
        off.Start("a stretch that would overrun");
        // Ten times the limit of 0.01 s, which would end the process if it still held.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    setenv(Watchdog::kLimitVariable, "2.5", 1);
    EXPECT_EQ(Watchdog(1).Limit(), 2.5);
    unsetenv(Watchdog::kLimitVariable);
    EXPECT_EQ(Watchdog(60).Limit(), 60);
}

}  // namespace
}  // namespace crumbtrail::autoplay
