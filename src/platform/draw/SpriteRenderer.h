#pragma once

#include <optional>

#include "platform/draw/Blend.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Graphic.h"

namespace crumbtrail {

/// Draws a picture, on the board or in the interface.
class SpriteRenderer : public Graphic {
public:
    enum class Mode {
        Sliced,  ///< Stretched to its size; a picture with slices keeps its borders.
        Fitted,  ///< As large as fits its size with its own proportions.
        Tiled,   ///< Repeated from the top left corner.
        Solid,   ///< No picture: a plain rectangle of its colour, such as a dimmer.
    };

    /// The side from which a partly filled picture grows.
    enum class FillFrom { Left, Right, Bottom, Top };

    explicit SpriteRenderer(Sprite sprite = {}) : m_Sprite(sprite) {}
    SpriteRenderer(Sprite sprite, Vec2 size) : m_Sprite(sprite), m_Size(size) {}

    Vec2 Size() const { return m_Size.value_or(m_Sprite.Size()); }
    /// The area covered, in the object's own units.
    Rect Bounds() const;

    float FillAmount() const { return m_FillAmount; }
    /// Shows only that share of the picture; kept between 0 and 1.
    void SetFillAmount(float amount);

    void Draw(Painter& painter) const override;

    Sprite m_Sprite;
    std::optional<Vec2> m_Size;  ///< The picture's natural size when not set.
    Vec2 m_Pivot{0.5f};          ///< The point that lies on the object: (0, 0) is the bottom left corner.
    Mode m_Mode = Mode::Sliced;
    Blend m_Blend = Blend::Normal;
    FillFrom m_FillFrom = FillFrom::Left;
    bool m_FlipX = false;
    bool m_FlipY = false;
    /// Adds the picture's own light to it that many times: 1 is a bright flash, 3 nearly white.
    float m_Brightness = 0;

private:
    void DrawPicture(Painter& painter, const Rect& area, Color color, Blend blend) const;
    Rect FilledPart(Rect area) const;

    float m_FillAmount = 1;
};

}  // namespace crumbtrail
