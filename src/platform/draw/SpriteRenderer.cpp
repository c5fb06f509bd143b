/*
 * Cuts a picture into rectangles and hands them to the painter. Each axis is divided into bands
 * independently, by borders, by tiles or as one piece, and `DrawPicture` crosses rows with
 * columns. Every band is clipped to the filled part and its picture shares are worked out again at
 * the cut, so a partly filled bar is cut off, not squeezed. Brightness repeats the same drawing in
 * additive passes.
 */
#include "platform/draw/SpriteRenderer.h"

#include <algorithm>

#include "platform/draw/render/Painter.h"

namespace crumbtrail {
namespace {

/// A stretch of the drawn area along one axis, and the shares of the picture at its ends.
struct Band {
    float from;
    float to;
    float shareFrom;
    float shareTo;

    // Needs a band with some length; `show` asks only after finding a visible stretch in it.
    float ShareAt(float position) const {
        return shareFrom + (shareTo - shareFrom) * (position - from) / (to - from);
    }
};

/// How a picture is spread along one axis.
struct Axis {
    float from;
    float to;
    float natural;
    float borderFrom;
    float borderTo;
    bool tiled;
    bool flipped;
    float shownFrom;
    float shownTo;

    template <typename Visit>
    void ForEachBand(const Visit& visit) const {
        const auto show = [&](Band band) {
            // Mirrors the band within the whole area: in 0 to 100, a band from 0 to 20 moves to 80
            // to 100 with its shares swapped. Clipping comes afterwards, so flipping does not
            // change the side from which a bar fills.
            if (flipped) band = {from + to - band.to, from + to - band.from, band.shareTo, band.shareFrom};
            const float low = std::max(band.from, shownFrom);
            const float high = std::min(band.to, shownTo);
            if (low < high) visit(Band{low, high, band.ShareAt(low), band.ShareAt(high)});
        };
        if (tiled) {
            const auto tileEdge = [&](int tile) { return from + natural * static_cast<float>(tile); };
            // The last tile may reach past the end and is clipped: tiles of 100 over a length of
            // 250 end with half a picture.
            for (int tile = 0; tileEdge(tile) < to; ++tile) show({tileEdge(tile), tileEdge(tile + 1), 0, 1});
        } else if (borderFrom + borderTo == 0) {
            show({from, to, 0, 1});
        } else {
            // Borders that do not fit give way in proportion.
            const float squeeze = std::min(1.0f, (to - from) / (borderFrom + borderTo));
            // The shares ignore the squeeze, so narrowed borders still show their whole part of
            // the picture. With borders of 20 and 40 in a length of 30, they get 10 and 20, and
            // the empty middle is skipped.
            const Band middle{from + borderFrom * squeeze, to - borderTo * squeeze, borderFrom / natural,
                              1 - borderTo / natural};
            show({from, middle.from, 0, middle.shareFrom});
            show(middle);
            show({middle.to, to, middle.shareTo, 1});
        }
    }
};

}  // namespace

Rect SpriteRenderer::Bounds() const {
    Vec2 size = Size();
    if (m_Mode == Mode::Fitted && m_Sprite) {
        // The smaller ratio decides: a square picture of 100 in a size of 200 by 100 stays 100 by
        // 100.
        const Vec2 scale = size / m_Sprite.Size();
        size = m_Sprite.Size() * std::min(scale.x, scale.y);
    }
    return {-m_Pivot * size, (1.0f - m_Pivot) * size};
}

void SpriteRenderer::SetFillAmount(float amount) {
    m_FillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;  // 0 / 0 is an empty bar.
}

Rect SpriteRenderer::FilledPart(Rect area) const {
    // The part to cut away: an area 80 wide, filled to 0.25 from the left, loses 60 on its right.
    const Vec2 empty = (area.max - area.min) * (1 - m_FillAmount);
    switch (m_FillFrom) {
        case FillFrom::Left: area.max.x -= empty.x; break;
        case FillFrom::Right: area.min.x += empty.x; break;
        case FillFrom::Bottom: area.max.y -= empty.y; break;
        case FillFrom::Top: area.min.y += empty.y; break;
    }
    return area;
}

void SpriteRenderer::Draw(Painter& painter) const {
    const Rect area = Bounds();
    // Handled before the sprite check, because a solid rectangle needs no picture.
    if (m_Mode == Mode::Solid) return painter.DrawRect(FilledPart(area), {}, painter.Ink(m_Color, m_Blend));
    if (!m_Sprite || !painter.Sees(area)) return;
    DrawPicture(painter, area, m_Color, m_Blend);
    // A brightness of 2.5 adds two full passes and one at half light; 0 adds none.
    for (int pass = 0; static_cast<float>(pass) < m_Brightness; ++pass) {
        const float light = std::min(m_Brightness - static_cast<float>(pass), 1.0f);
        DrawPicture(painter, area, {light, light, light, m_Color.a}, Blend::Additive);
    }
}

void SpriteRenderer::DrawPicture(Painter& painter, const Rect& area, Color color, Blend blend) const {
    const Patch patch = painter.Locate(m_Sprite);
    const Pixel ink = painter.Ink(color, blend);
    const Slices borders = m_Mode == Mode::Sliced ? m_Sprite.Borders() : Slices{};
    const bool tiled = m_Mode == Mode::Tiled;
    const Vec2 natural = m_Sprite.Size();
    const Rect shown = FilledPart(area);
    const Axis across{area.min.x, area.max.x, natural.x,   borders.left, borders.right,
                      tiled,      m_FlipX,    shown.min.x, shown.max.x};
    // This one runs downwards, as the picture's rows do.
    const Axis down{-area.max.y, -area.min.y, natural.y,    borders.top, borders.bottom,
                    tiled,       m_FlipY,     -shown.max.y, -shown.min.y};
    down.ForEachBand([&](const Band& row) {
        across.ForEachBand([&](const Band& column) {
            // Rows are measured downwards, so their positions are negated and their shares taken
            // from 1 to return to upward coordinates.
            painter.DrawRect({{column.from, -row.to}, {column.to, -row.from}},
                             {patch.texture, patch.At({column.shareFrom, 1 - row.shareFrom}),
                              patch.At({column.shareTo, 1 - row.shareTo})},
                             ink);
        });
    });
}

}  // namespace crumbtrail
