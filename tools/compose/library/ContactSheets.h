#pragma once

#include <filesystem>
#include <vector>

namespace crumbtrail::compose {

/// Draws the opening boards, ten to a row and fifty to a picture, each picture named after its first stage.
void DrawContactSheets(const std::vector<int>& numbers, const std::filesystem::path& folder);

}  // namespace crumbtrail::compose
