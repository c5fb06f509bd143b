/*
 * Renders each glyph once per face, size and outline and packs the bitmaps into rows on large
 * texture pages. Get looks a glyph up by a packed key and on a miss has Store paste it onto a
 * shelf. Entries and shelves point into the pages, so BeginFrame drops all three together, before
 * the frame asks for glyphs.
 */
#include "platform/draw/render/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace crumbtrail {
namespace {

constexpr int kPageSize = 1024;
constexpr int kShelfStep = 8;
constexpr std::size_t kSparePages = 2;
constexpr float kStepsPerPixel = 4;

// Counts quarter pixels: 12.3 gives 49.2, rounded to 49, and so the glyph is rendered at 12.25.
std::uint64_t Steps(float pixels) {
    return static_cast<std::uint16_t>(std::lround(pixels * kStepsPerPixel));
}

}  // namespace

void GlyphCache::BeginFrame() {
    // The limit follows what one frame needs, so that a screen full of large text does not thrash.
    if (m_PageLimit == 0 && !m_Pages.empty()) m_PageLimit = m_Pages.size() + kSparePages;
    if (m_Pages.size() <= m_PageLimit) return;
    m_Entries.clear();
    m_Shelves.clear();
    m_Pages.clear();
    // Zero makes a later BeginFrame measure anew: if it finds three pages the limit becomes five,
    // and a sixth page clears the cache.
    m_PageLimit = 0;
}

const GlyphCache::Entry& GlyphCache::Get(FontFace face, std::uint32_t glyph, float size, float outline) {
    // From the top: the face from bit 60, 16 bits of size, 16 bits of outline, and 28 bits for the
    // glyph.
    const std::uint64_t key =
        static_cast<std::uint64_t>(face) << 60 | Steps(size) << 44 | Steps(outline) << 28 | glyph;
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) return found->second;
    const auto rounded = [](float pixels) { return static_cast<float>(Steps(pixels)) / kStepsPerPixel; };
    return m_Entries[key] = Store(Font::Get(face).Render(glyph, rounded(size), rounded(outline)));
}

GlyphCache::Entry GlyphCache::Store(const Font::Bitmap& bitmap) {
    const Image& image = bitmap.image;
    // The empty entry is stored like any other, so such a glyph is not rendered again on each
    // request.
    if (image.pixels.empty() || std::max(image.width, image.height) > kPageSize) return {};
    Shelf& shelf = ShelfFor(image);
    const Vec2 corner(shelf.used, shelf.top);
    shelf.page->Paste(image, shelf.used, shelf.top);
    shelf.used += image.width;

    // Bitmaps are oversampled across only, so widths shrink to pixels while heights stay.
    const Vec2 toPixels(1.0f / Font::kOversampling, 1);
    return {.texture = shelf.page,
            .area = {Vec2(bitmap.left, bitmap.top - image.height) * toPixels,
                     Vec2(bitmap.left + image.width, bitmap.top) * toPixels},
            .uvTopLeft = corner / Vec2(kPageSize),
            .uvBottomRight = (corner + Vec2(image.width, image.height)) / Vec2(kPageSize)};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(const Image& image) {
    // Rounds up to a multiple of the step, so a height of 13 takes a shelf of 16.
    const int height = (image.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == height && shelf.used + image.width <= kPageSize) return shelf;
    }
    // With no shelf yet, this counts as a full page and forces the first one. Otherwise the last
    // shelf lies on the newest page, which is why the new shelf can use m_Pages.back().
    int top = m_Shelves.empty() ? kPageSize : m_Shelves.back().top + m_Shelves.back().height;
    if (top + height > kPageSize) {
        m_Pages.push_back(m_Canvas.CreateTexture(Image(kPageSize, kPageSize)));
        top = 0;
    }
    return m_Shelves.emplace_back(Shelf{m_Pages.back().get(), top, height, 0});
}

}  // namespace crumbtrail
