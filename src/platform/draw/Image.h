#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace crumbtrail {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows, Pixel fill = {});

    /// Both throw `std::runtime_error`, naming the file, when they fail.
    static Image LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    Image Crop(int x, int y, int columns, int rows) const;
    /// Overwrites the area whose top left corner is (x, y). The source must fit.
    void Paste(const Image& source, int x, int y);
    /// Multiplies each colour by its alpha, the form in which pictures are filtered and blended.
    void Premultiply();
};

}  // namespace crumbtrail
