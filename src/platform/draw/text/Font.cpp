/*
 * Finds bold faces through Fontconfig, opens them with FreeType and turns characters into metrics
 * and bitmaps. `Get` makes a `Font` per face on demand, `Find` caches metrics that hold at any
 * size, and `Render` takes the index that `Find` gave. Both work on one shared `FT_Face`, whose
 * size `Render` sets anew, so calls on a `Font` must not overlap.
 */
#include "platform/draw/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "platform/system/FatalError.h"

namespace crumbtrail {
namespace {

constexpr std::array kFamilies = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC",
                                  "Noto Sans CJK TC"};

// FreeType's fixed-point numbers.
constexpr float kUnitsPerPixel = 64;
constexpr FT_Fixed kFixedOne = 0x10000;

/// Finds the installed faces. There is one, and it outlives them.
class FontLibrary {
public:
    static FontLibrary& Get() {
        static FontLibrary library;
        return library;
    }

    FT_Face Open(const char* family) const {
        FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                           FC_WEIGHT_BOLD, nullptr);
        FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* found = FcFontList(m_Config, wanted, fields);
        FT_Face face = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (found && found->nfont > 0 &&
            FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
            // A font file can be a collection; the index picks the face in it and stays 0 if the
            // pattern names none.
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
            // `file` points into the pattern, so the face is opened before the set is destroyed.
            FT_New_Face(m_FreeType, reinterpret_cast<const char*>(file), index, &face);
        }
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(fields);
        FcPatternDestroy(wanted);
        if (!face)
            throw FatalError(std::string("The font ") + family + " Bold is missing: install fonts-noto-cjk");
        return face;
    }

private:
    FontLibrary() : m_Config(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&m_FreeType); }
    // FreeType frees the faces still open along with the library, so each `Font` has to be gone by
    // then.
    ~FontLibrary() {
        FT_Done_FreeType(m_FreeType);
        if (m_Config) FcConfigDestroy(m_Config);
    }

    FcConfig* m_Config;
    FT_Library m_FreeType = nullptr;
};

// Swaps the glyph for the outer border of a round stroke; 1.5 pixels make a radius of 96. If
// FreeType fails, the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, for filtering to fade into.
Font::Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    // `top` counts upwards, so the margin adds to it: 10 x 12 at left 1, top 12 becomes 12 x 14 at
    // left 0, top 13.
    Font::Bitmap bitmap{Image(width + 2, height + 2), glyph.left - 1, glyph.top + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t cover = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            bitmap.image.At(x + 1, y + 1) = {cover, cover, cover, cover};
        }
    }
    return bitmap;
}

}  // namespace

Font::Font(FontFace face)
    : m_Face(FontLibrary::Get().Open(kFamilies[static_cast<int>(face)]), FT_Done_Face) {}

Font& Font::Get(FontFace face) {
    FontLibrary::Get();  // Made first, to be destroyed last.
    static std::array<std::unique_ptr<Font>, kFamilies.size()> fonts;
    std::unique_ptr<Font>& font = fonts[static_cast<int>(face)];
    // If opening throws, the slot stays empty and the next call tries again.
    if (!font) font.reset(new Font(face));
    return *font;
}

Font::Glyph Font::Find(char32_t character) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(m_Face.get(), character);
        FT_Fixed advance = 0;
        FT_Get_Advance(m_Face.get(), glyph.index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 500 of 1000 to the em give 0.5, which is 12 pixels
        // at size 24.
        glyph.advance = static_cast<float>(advance) / static_cast<float>(m_Face->units_per_EM);
    }
    return glyph;
}

Font::Bitmap Font::Render(std::uint32_t index, float size, float outline) {
    constexpr FT_UInt kDotsPerInch = 72;  // At which a point is a pixel.
    FT_Glyph glyph = nullptr;
    // Unhinted outlines keep the proportions of the advances in `Find`, and `Grow` needs outlines
    // rather than embedded bitmaps. The glyph is obtained last, so a failure leaves nothing to
    // free.
    if (FT_Set_Char_Size(m_Face.get(), 0, std::lround(size * kUnitsPerPixel), kDotsPerInch, kDotsPerInch) !=
            0 ||
        FT_Load_Glyph(m_Face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_Face->glyph, &glyph) != 0) {
        return {};
    }
    // Grown before widening: an outline of 3 pixels becomes 6 columns, which are 3 pixels again.
    // Afterwards it would be only 3 columns.
    if (outline > 0) Grow(glyph, outline);
    const FT_Matrix widen{.xx = kOversampling * kFixedOne, .yy = kFixedOne};
    FT_Glyph_Transform(glyph, &widen, nullptr);

    Bitmap bitmap;
    // On success the outline is freed and replaced by the bitmap glyph; otherwise it stays. Either
    // way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace crumbtrail
