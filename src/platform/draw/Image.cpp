/*
 * Reads and writes PNG files through libpng's simplified interface and copies or scales pixels in
 * memory. Pixels are RGBA, row after row without gaps, which is why whole rows can be copied at
 * once and libpng is given a row stride of 0.
 */
#include "platform/draw/Image.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace crumbtrail {

Image::Image(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

Image Image::LoadPng(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        // Set only after the header is read, which fills in the file's own format; libpng then
        // converts to this one.
        png.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
    }
    throw std::runtime_error("Cannot read " + path + ": " + png.message);
}

void Image::SavePng(const std::string& path) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("Cannot write " + path + ": " + png.message);
    }
}

Image Image::Crop(int x, int y, int columns, int rows) const {
    Image part(columns, rows);
    // Nothing is clipped: the caller must pass an area that lies inside the picture.
    for (int row = 0; row < rows; ++row) std::copy_n(&At(x, y + row), columns, &part.At(0, row));
    return part;
}

void Image::Paste(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

void Image::Premultiply() {
    for (Pixel& pixel : pixels) {
        // An alpha of 255 would leave the colours as they are.
        if (pixel.a == 255) continue;
        const auto scaled = [&](int channel) {
            // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
            // division gives 1.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        // Alpha itself is kept, so a second call would darken the colours again.
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace crumbtrail
