#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crumbtrail {

/// Logs an error for a name that the assets lack, the first time only. `kind` is "sprite" or "clip".
void ReportMissingAsset(std::string_view kind, std::string_view name);

/// Everything reported since the last call, as `sprite "name"`, and forgets it. Tests fail on any.
std::vector<std::string> TakeMissingAssets();

}  // namespace crumbtrail
