/*
 * Turns the error code of a whole-file write into a `DataError` that names the path.
 */
#include "foundation/stage/JFileMgr.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/common/DataError.h"
#include "platform/system/Files.h"

namespace crumbtrail {

void JFileMgr::File_Create_String(std::string path, std::string_view text) {
    // `path` is a copy, so the caller's string keeps its backslashes.
    std::ranges::replace(path, '\\', '/');
    if (const std::error_code error = WriteWholeFile(path, fmt::format("\xEF\xBB\xBF{}", text))) {
        throw DataError(fmt::format("{}: cannot be written ({})", path, error.message()));
    }
}

}  // namespace crumbtrail
