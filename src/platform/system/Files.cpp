/*
 * Reads and replaces whole files and works out the folders of the program and its saves. A write
 * goes to a draft beside the target, is synced and then renamed over it, so a reader finds either
 * the old content or the new. Failures of a write come back as error codes.
 */
#include "platform/system/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>

#include "platform/system/FatalError.h"
#include "platform/system/FileDescriptor.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

// Call it right after the failing call, since the next one may overwrite `errno`. In
// `WriteAndSync` the result is built before the descriptor closes.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
    constexpr mode_t kReadWrite = 0666;
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadWrite));
    if (!file.IsOpen()) return LastError();
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        // A write may take only a part: of 10 bytes with 4 written, the next round sends the other
        // 6. An interrupted call is simply repeated.
        if (written > 0) content.remove_prefix(written);
    }
    // The content must be on the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

/// Makes a rename last. Some file systems cannot, which is no reason to report a failed write.
void SyncFolder(const fs::path& path) {
    const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Get());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file reads zero bytes and gives an empty text, not nothing. A file that has shrunk
    // since its size was taken gives nothing.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

std::error_code WriteWholeFile(const fs::path& path, std::string_view content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // In the target's own folder, because a rename cannot cross file systems. The process number
    // keeps two programs from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    error = WriteAndSync(draft, content);
    if (!error) fs::rename(draft, path, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over and `HOME` decides.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "crumbtrail";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw FatalError("there is no home folder to save in; pass --data-dir");
    return fs::path(home) / ".local/share/crumbtrail";
}

}  // namespace crumbtrail
