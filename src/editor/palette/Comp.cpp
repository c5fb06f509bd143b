/*
 * Turns a value of the stage into a palette entry with a fixed picture and caption, both worked
 * out in the constructor. Pictures come from the engine's lookup, with editor pictures for special
 * cases and for kinds that have none. Panels also get their layer here, through `SortOf`.
 */
#include "editor/palette/Comp.h"

#include <fmt/core.h>

#include "engine/Pictures.h"

namespace crumbtrail {
namespace {

Sprite ItemImage(ItemType type, ColorType color) {
    // A plain piece without a definite colour gets a picture of its own. Other kinds fall through
    // with `Rnd`, which the lookup draws as red, and `NeedsRandomMark` asks for the mark on top.
    if (type == ItemType::Normal && (color == ColorType::Rnd || color == ColorType::None))
        return "editor_random";
    const Sprite picture = PictureOfPiece(type, color);
    return picture ? picture : "editor_unknown";
}

Sprite PanelImage(PanelType type, int defence) {
    if (type == PanelType::Default_Empty) return "editor_hole";
    const Sprite picture = PictureOfPanel(type, defence);
    return picture ? picture : "editor_unknown";
}

std::string PanelCaption(PanelType type, int defence) {
    if (defence < 0) return std::string(EnumName(type));
    // A stele's defence is the number of its shape, so the caption is the shape's name instead of
    // kind and number.
    if (type == PanelType::Stele && defence >= 1 && defence <= static_cast<int>(SteleType::Stele_2X3)) {
        return std::string(EnumName(static_cast<SteleType>(defence)));
    }
    // Here the defence is a colour number and is shown by name.
    if ((type == PanelType::Cracker || type == PanelType::Ring) &&
        defence <= static_cast<int>(ColorType::Rnd)) {
        return fmt::format("{} {}", EnumName(type), EnumName(static_cast<ColorType>(defence)));
    }
    return fmt::format("{} {}", EnumName(type), defence);
}

/// Both in the order of `DROP_DIR`.
constexpr const char* kDropImages[] = {"drop_arrow_u", "drop_arrow_d", "drop_arrow_l", "drop_arrow_r",
                                       "editor_last"};
// Indexed by the direction's number, like the pictures: a new `DROP_DIR` needs an item in both
// arrays, at the same place.
constexpr const char* kDropCaptions[] = {"U: fed from above", "D: fed from below", "L: fed from the left",
                                         "R: fed from the right", "List: a refill pass starts here"};

}  // namespace

// Relies on the order in which `PanelType` is declared: the thresholds go down and the first match
// wins. A kind inserted into the enum takes the layer of its neighbours, unless it is given a test
// of its own as `Stele` is.
PanelSort SortOf(PanelType type) {
    if (type >= PanelType::Creator_Empty) return PanelSort::Default;
    if (type == PanelType::Stele) return PanelSort::Bottom;
    if (type >= PanelType::Jam) return PanelSort::Floor;
    if (type >= PanelType::Fixed_Block) return PanelSort::Under;
    return type > PanelType::Warp_In ? PanelSort::Upper : PanelSort::Top;
}

ItemComp::ItemComp(ItemType type, ColorType color)
    : Comp(CompType::Item, ItemImage(type, color),
           fmt::format("{} {}", EnumName(type), color == ColorType::None ? "" : EnumName(color))),
      m_ItemType(type),
      m_ColorType(color) {}

PanelComp::PanelComp(PanelType type, int defence)
    : Comp(CompType::Panel, PanelImage(type, defence), PanelCaption(type, defence)),
      m_PanelType(type),
      m_PanelSort(SortOf(type)),
      Defence(defence) {}

DropComp::DropComp(DROP_DIR dir)
    : Comp(CompType::Drop, kDropImages[static_cast<int>(dir)], kDropCaptions[static_cast<int>(dir)]),
      m_DropDir(dir) {}

EtcComp::EtcComp(EtcType type) : Comp(CompType::Etc, "mark_focus", "Focus marker"), m_EtcType(type) {}

// Plain pieces are left out because their picture already is the random sign. Entries that are not
// pieces fail the cast and give false.
bool NeedsRandomMark(const Comp& comp) {
    const auto* item = dynamic_cast<const ItemComp*>(&comp);
    return item && item->m_ColorType == ColorType::Rnd && item->m_ItemType != ItemType::Normal;
}

}  // namespace crumbtrail
