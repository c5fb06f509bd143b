#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    constexpr int kCannotRun = 2;
    try {
        if (const auto commandLine = crumbtrail::CommandLine::Parse(argc, argv))
            crumbtrail::RunApplication(*commandLine);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "crumbtrail: {}\n", error.what());
        return kCannotRun;
    }
}
