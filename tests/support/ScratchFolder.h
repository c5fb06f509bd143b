#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/system/Files.h"

namespace crumbtrail {

/// An empty folder of its own, removed with all that is in it at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "crumbtrail-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        m_Path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    /// Puts a file into the folder and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const {
        if (const std::error_code error = WriteWholeFile(m_Path / name, content))
            throw std::system_error(error);
        return m_Path / name;
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace crumbtrail
