/*
 * Finds shipped files by asking the overlays first and the resource folder last. Overlays enter
 * and leave `g_Overlays` with their lifetime, and the list does not own them.
 */
#include "platform/system/Resources.h"

#include <vector>

#include "platform/system/Files.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

std::vector<const ResourceOverlay*> g_Overlays;

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

const fs::path& Resources::Root() {
    static const fs::path root = ProgramFolder().parent_path() / "share/crumbtrail";
    return root;
}

std::optional<fs::path> Resources::Find(std::string_view file) {
    for (const ResourceOverlay* overlay : g_Overlays) {
        // For the prefix "Data/Stage/", the file "Data/Stage/42.txt" leaves "42.txt" to look up in
        // the overlay's folder. A file that the overlay lacks falls through to the next one.
        if (!file.starts_with(overlay->Prefix())) continue;
        const std::string_view rest = file.substr(overlay->Prefix().size());
        // With nothing left, the folder is itself the file; joining an empty rest would add a
        // trailing slash.
        if (fs::path path = rest.empty() ? overlay->Folder() : overlay->Folder() / rest; IsFile(path))
            return path;
    }
    if (fs::path path = Root() / file; IsFile(path)) return path;
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<fs::path> file = Find(std::string(path) + ".txt");
    std::optional<std::string> text = file ? ReadWholeFile(*file) : std::nullopt;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

ResourceOverlay::ResourceOverlay(fs::path folder, std::string prefix)
    : m_Folder(std::move(folder)), m_Prefix(std::move(prefix)) {
    // Put in front, so the newest overlay wins.
    g_Overlays.insert(g_Overlays.begin(), this);
}

ResourceOverlay::~ResourceOverlay() {
    std::erase(g_Overlays, this);
}

}  // namespace crumbtrail
