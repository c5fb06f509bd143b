#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw/Image.h"

namespace crumbtrail {

/// One rendered symbol of a sheet. Lengths are in scene units.
struct Picture {
    std::string name;
    float width = 0;
    float height = 0;
    std::array<float, 4> slice{};  ///< Left, top, right, bottom.
    float density = 0;             ///< Pixels per drawing unit.
    Image image;
};

/// Renders every symbol of `sheet`, which may use what the `shared` files define. `scratch` is the stem of
/// the temporary files. Throws `std::runtime_error`, naming the sheet, if it is not well made.
std::vector<Picture> RenderSheet(const std::filesystem::path& sheet,
                                 const std::vector<std::filesystem::path>& shared,
                                 const std::string& scratch);

}  // namespace crumbtrail
