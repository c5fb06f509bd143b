/*
 * Finds the picture names for pieces and panels from the rows of their managers' tables. A kind
 * without a row gives an empty sprite, which callers can test for.
 */
#include "engine/Pictures.h"

#include <fmt/core.h>

#include "engine/panels/PanelManager.h"
#include "foundation/stage/Footprint.h"
#include "pieces/ItemManager.h"

namespace crumbtrail {
namespace {

constexpr std::string_view kColorNames[kColorCount] = {"red", "yellow", "green", "blue", "purple", "orange"};

}  // namespace

std::string_view ColorName(ColorType color) {
    const int index = static_cast<int>(color) - 1;
    // Colour 1 is index 0; a number outside the names falls back to the first, red.
    return kColorNames[index >= 0 && index < kColorCount ? index : 0];
}

std::vector<Sprite> PicturesByColor(std::string_view stem, std::string_view suffix) {
    std::vector<Sprite> pictures;
    for (const std::string_view color : kColorNames)
        pictures.emplace_back(fmt::format("{}_{}{}", stem, color, suffix));
    return pictures;
}

Sprite PictureOfPiece(ItemType type, ColorType color) {
    const ItemObj* row = ItemManager::Find(type);
    if (!row) return {};
    return row->byColor ? Sprite(fmt::format("{}_{}", row->picture, ColorName(color))) : Sprite(row->picture);
}

Sprite PictureOfPanel(PanelType type, int defence) {
    const PanelObj* row = PanelManager::Find(type);
    if (!row) return {};
    // A stele's defence selects a shape, and the picture is named after its width and height.
    if (const auto shape = SteleFootprint(defence); shape && type == PanelType::Stele) {
        return fmt::format("stele_{}x{}", shape->width, shape->height);
    }
    if (row->byColor && defence == static_cast<int>(ColorType::Rnd))
        return fmt::format("{}_rnd", row->picture);
    const std::vector<Sprite> pictures = row->Pictures();
    // Defence 1 is the first picture. With three pictures, 5 gives the third and -1 the first; the
    // row must supply at least one.
    return pictures[std::clamp(defence, 1, static_cast<int>(pictures.size())) - 1];
}

}  // namespace crumbtrail
