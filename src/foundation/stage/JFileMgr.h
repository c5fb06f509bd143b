#pragma once

#include <string>
#include <string_view>

namespace crumbtrail {

/// Text files. Backslashes in a path count as slashes.
struct JFileMgr {
    /// Writes UTF-8 text with a byte-order mark, making missing folders. Throws a `DataError` if it cannot,
    /// and an older file then stays whole.
    static void File_Create_String(std::string path, std::string_view text);
};

}  // namespace crumbtrail
