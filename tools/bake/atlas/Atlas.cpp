/*
 * Packs images onto PNG pages with a padded border round each, and returns for each image its page
 * file and its edges as fractions of that page. `WritePages` works in rounds: it packs what is
 * waiting, writes the boxes that found room, and carries the rest over to the next page. Each box
 * keeps the index of its image, so the results match the input order however the boxes are
 * shuffled. `Scaled` stands apart and resizes a single image.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/core.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_rect_pack.h>

namespace crumbtrail {
namespace {

/// Places as many of the boxes as fit on a page of the given width; true if all did.
bool Pack(std::vector<stbrp_rect>& boxes, int width, int height) {
    // With as many nodes as the page is wide, stb_rect_pack need not round box widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

void PasteWithPadding(Image& page, const Image& image, const stbrp_rect& box) {
    for (int y = 0; y < box.h; ++y) {
        // The clamp repeats the border pixels into the padding, so filtering at an edge meets the
        // image's own colors. With a padding of 2, rows 0, 1 and 2 of the box all take row 0 of
        // the image.
        const int row = std::clamp(y - kPadding, 0, image.height - 1);
        for (int x = 0; x < box.w; ++x) {
            page.At(box.x + x, box.y + y) = image.At(std::clamp(x - kPadding, 0, image.width - 1), row);
        }
    }
}

Image BlankPageFor(std::span<const stbrp_rect> boxes) {
    // The page shrinks to the furthest right and bottom edges in use, so it can be smaller than
    // the area that was packed.
    int width = 0;
    int height = 0;
    for (const stbrp_rect& box : boxes) {
        width = std::max(width, box.x + box.w);
        height = std::max(height, box.y + box.h);
    }
    return {width, height};
}

std::string Edges(const stbrp_rect& box, const Image& page) {
    const auto across = [&](int x) { return static_cast<float>(x) / static_cast<float>(page.width); };
    const auto down = [&](int y) { return static_cast<float>(y) / static_cast<float>(page.height); };
    // Leaves the padding out. With a padding of 2, a box at x 0 that is 68 wide on a page of 128
    // runs from 2/128 to 66/128.
    return fmt::format("{} {} {} {}", across(box.x + kPadding), down(box.y + kPadding),
                       across(box.x + box.w - kPadding), down(box.y + box.h - kPadding));
}

}  // namespace

std::vector<std::string> WritePages(const std::vector<Image>& images, const std::filesystem::path& folder,
                                    const std::string& name) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(images.size());
    for (const Image& image : images) {
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = image.width + 2 * kPadding,
                           .h = image.height + 2 * kPadding});
    }

    std::vector<std::string> places(images.size());
    for (int number = 0; !waiting.empty(); ++number) {
        // A few pictures waste less room on a narrow page.
        if (!Pack(waiting, kPageSize / 2, kPageSize)) Pack(waiting, kPageSize, kPageSize);
        // Moves the boxes without a place to the front, so the placed ones form the tail that is
        // written and then cut off.
        const auto split = std::stable_partition(waiting.begin(), waiting.end(),
                                                 [](const stbrp_rect& box) { return !box.was_packed; });
        // Points into `waiting`, so it must not be used after the erase below.
        const std::span<const stbrp_rect> placed(split, waiting.end());
        const std::string file = fmt::format("{}.{}.png", name, number);
        Image page = BlankPageFor(placed);
        for (const stbrp_rect& box : placed) {
            PasteWithPadding(page, images[box.id], box);
            places[box.id] = file + " " + Edges(box, page);
        }
        page.SavePng(folder / file);
        waiting.erase(split, waiting.end());
    }
    return places;
}

Image Scaled(const Image& image, float factor) {
    if (factor == 1) return image;
    const auto length = [&](int pixels) {
        // Keeps at least one pixel: 3 pixels at a factor of 0.1 round to 0 and become 1.
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * factor)));
    };
    Image scaled(length(image.width), length(image.height));
    constexpr int kChannels = 4;
    constexpr int kAlphaChannel = 3;
    // A stride of 0 means rows without gaps, so a pixel must be exactly four bytes beginning with
    // `r`. Naming the alpha channel makes the filter weight colors by alpha, which keeps the color
    // of clear pixels from bleeding into the edges.
    stbir_resize_uint8_generic(&image.pixels.front().r, image.width, image.height, 0,
                               &scaled.pixels.front().r, scaled.width, scaled.height, 0, kChannels,
                               kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return scaled;
}

}  // namespace crumbtrail
