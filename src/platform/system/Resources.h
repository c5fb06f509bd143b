#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crumbtrail {

/// The files that ship with the game, found from the program's own place.
class Resources {
public:
    /// `../share/crumbtrail` from the program.
    static const std::filesystem::path& Root();

    /// The place of a file such as "sound/drop.wav", or nothing when there is none.
    static std::optional<std::filesystem::path> Find(std::string_view file);

    /// The text resource at a path such as "Table/Text", which is the file of that name with ".txt".
    static std::optional<std::string> LoadText(std::string_view path);
};

/// A folder that is searched before the game's own resources for as long as this object lives.
/// The newest is searched first.
class ResourceOverlay {
public:
    /// With a `prefix` such as "Data/Stage/", the folder stands in for that part of the resources only. A
    /// prefix that is the whole name of one file, such as "Data/Stage/42.txt", makes `folder` that file's
    /// stand-in, and nothing else is shadowed.
    explicit ResourceOverlay(std::filesystem::path folder, std::string prefix = {});
    ~ResourceOverlay();
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    const std::filesystem::path& Folder() const { return m_Folder; }
    const std::string& Prefix() const { return m_Prefix; }

private:
    std::filesystem::path m_Folder;
    std::string m_Prefix;
};

}  // namespace crumbtrail
