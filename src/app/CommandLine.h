#pragma once

#include <filesystem>
#include <optional>

namespace crumbtrail {

/// What the program was asked to do.
struct CommandLine {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;
    bool editor = false;
    std::optional<int> stage;  ///< The stage that the editor opens...
    std::optional<int> set;    ///< ...and its stage set.

    /// Gives nothing if help was asked for, and prints it. Throws `FatalError` for a bad argument.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv);
};

}  // namespace crumbtrail
