#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw/Image.h"

namespace crumbtrail {

inline constexpr int kPageSize = 2048;
/// Each picture's edge is repeated this far outwards, so that filtering never reaches a neighbour.
inline constexpr int kPadding = 2;
inline constexpr int kMaxPictureSize = kPageSize - 2 * kPadding;

/// Packs the images into the pages `<name>.0.png`, `<name>.1.png`... in `folder`. Returns, for each image,
/// its page's file name and its left, top, right and bottom edges as fractions of that page.
std::vector<std::string> WritePages(const std::vector<Image>& images, const std::filesystem::path& folder,
                                    const std::string& name);

/// A smoothly filtered copy, `factor` times the size.
Image Scaled(const Image& image, float factor);

}  // namespace crumbtrail
