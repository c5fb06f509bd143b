/*
 * Reads the command line, runs the application, and turns an exception from either into a message
 * and exit code 2. The two steps have separate handlers because a bad command line is reported on
 * stderr alone.
 */
#include <cstdio>
#include <exception>
#include <optional>

#include <fmt/core.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/window/Window.h"

int main(int argc, char** argv) {
    constexpr int kCannotRun = 2;
    std::optional<crumbtrail::CommandLine> commandLine;
    try {
        commandLine = crumbtrail::CommandLine::Parse(argc, argv);
        // No command line and no error means there is nothing to run, which counts as success.
        if (!commandLine) return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "crumbtrail: {}\n", error.what());
        return kCannotRun;
    }
    try {
        crumbtrail::RunApplication(*commandLine);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "crumbtrail: {}\n", error.what());
        // A player who started the game from a menu has no terminal to read.
        crumbtrail::Window::ShowFatalError("Crumbtrail cannot go on", error.what());
        return kCannotRun;
    }
}
