#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace crumbtrail {

/// The bytes of a regular file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Replaces a file in one step and makes its folders. After a failure or a crash the old content is
/// still whole. Returns what went wrong, if anything.
[[nodiscard]] std::error_code WriteWholeFile(const std::filesystem::path& path, std::string_view content);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where saves live unless the command line says otherwise: `$XDG_DATA_HOME/crumbtrail`.
/// Throws `FatalError` when the environment names no home.
std::filesystem::path DefaultDataFolder();

}  // namespace crumbtrail
