#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/draw/Image.h"

struct FT_FaceRec_;

namespace crumbtrail {

/// Every face covers every language; they differ in how the Chinese characters are written.
enum class FontFace { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

/// A face of the game's typeface, Noto Sans CJK Bold.
class Font {
public:
    /// Glyphs are rendered with this many columns to a pixel, so that they can stand between pixels.
    static constexpr int kOversampling = 2;

    struct Glyph {
        std::uint32_t index = 0;  ///< 0 when the font lacks the character.
        float advance = 0;        ///< In ems.
    };

    /// A white glyph, premultiplied. Its top left corner is `left` columns right of the pen and `top` rows
    /// above it.
    struct Bitmap {
        Image image;
        int left = 0;
        int top = 0;
    };

    /// Opens the face on first use. Throws `FatalError` when the typeface is not installed.
    static Font& Get(FontFace face);

    Glyph Find(char32_t character);
    /// The glyph at `size` pixels to the em, grown on all sides by `outline` pixels.
    Bitmap Render(std::uint32_t glyph, float size, float outline);

private:
    explicit Font(FontFace face);

    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> m_Face;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

}  // namespace crumbtrail
