#pragma once

#include <string>

#include "foundation/stage/StageEnums.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

enum class CompType { Item, Panel, Drop, Etc };
enum class EtcType { Focus };

/// The layers of an editor cell, bottom first. The piece lies between `Under` and `Upper`.
enum class PanelSort { Default, Bottom, Floor, Under, Upper, Top };
inline constexpr int kPanelSortCount = 6;

/// The layer on which a kind of panel lies.
PanelSort SortOf(PanelType type);

/// An entry of the palette: one value that the designer can paint with.
class Comp : public Component {
public:
    const CompType m_CompType;
    const Sprite m_Image;
    /// The tint of the entry's picture wherever it shows. Every entry of the palette is shown as drawn.
    const Color m_Color = kWhite;
    const std::string m_Caption;  ///< The value in words.

protected:
    Comp(CompType type, Sprite image, std::string caption)
        : m_CompType(type), m_Image(image), m_Caption(std::move(caption)) {}
};

class ItemComp : public Comp {
public:
    ItemComp(ItemType type, ColorType color);

    const ItemType m_ItemType;
    const ColorType m_ColorType;
};

class PanelComp : public Comp {
public:
    PanelComp(PanelType type, int defence);

    const PanelType m_PanelType;
    const PanelSort m_PanelSort;
    const int Defence;
};

class DropComp : public Comp {
public:
    explicit DropComp(DROP_DIR dir);

    const DROP_DIR m_DropDir;
};

class EtcComp : public Comp {
public:
    explicit EtcComp(EtcType type);

    const EtcType m_EtcType;
};

/// Whether the entry's picture needs the mark that says "of any colour".
bool NeedsRandomMark(const Comp& comp);

}  // namespace crumbtrail
