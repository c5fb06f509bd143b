#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/Files.h"

namespace crumbtrail {

/// An empty folder of its own that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "crumbtrail-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        m_Path = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    /// Makes or replaces a file below the folder.
    void Write(const std::filesystem::path& file, std::string_view content) const {
        if (const std::error_code error = WriteWholeFile(m_Path / file, content))
            throw std::system_error(error);
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace crumbtrail
