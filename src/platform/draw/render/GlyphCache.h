#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw/render/Canvas.h"
#include "platform/draw/text/Font.h"

namespace crumbtrail {

/// The glyphs drawn lately, rendered once and packed into textures.
class GlyphCache {
public:
    /// Larger text is drawn enlarged.
    static constexpr float kLargestSize = 256;

    struct Entry {
        const Texture* texture = nullptr;  ///< Null for a blank glyph.
        Rect area;                         ///< In pixels from the pen, y up.
        Vec2 uvTopLeft{0};
        Vec2 uvBottomRight{0};
    };

    explicit GlyphCache(Canvas& canvas) : m_Canvas(canvas) {}

    /// Starts afresh if old glyphs have piled up. Entries last until the next call.
    void BeginFrame();
    /// `size` and `outline` are in pixels, and count to a quarter of one.
    const Entry& Get(FontFace face, std::uint32_t glyph, float size, float outline);

private:
    /// A row of a page that takes glyphs of about its height.
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used;
    };

    Entry Store(const Font::Bitmap& bitmap);
    Shelf& ShelfFor(const Image& image);

    Canvas& m_Canvas;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
    std::vector<std::unique_ptr<Texture>> m_Pages;
    std::vector<Shelf> m_Shelves;
    std::size_t m_PageLimit = 0;  ///< 0 in the frame after a fresh start.
};

}  // namespace crumbtrail
