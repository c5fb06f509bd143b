// The pictures of an editor cell.

#include "editor/cell/DropEBoard.h"
#include "editor/cell/EBoard.h"
#include "editor/palette/CompPicture.h"
#include "engine/Pictures.h"
#include "foundation/common/Extensions.h"
#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Collider.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

/// From a cell's centre to a mark on one of its edges.
constexpr float kEdge = 30;
/// In the order of `ConveyerBeltDir`.
constexpr Vec2 kSides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

Label& AddNumber(SceneObject& cell, std::string name, Vec2 position, Color color) {
    return cell.AddChild(std::move(name), position)
        .Add<Label>("", TextStyle{.size = 20, .color = color, .outline = 3});
}

}  // namespace

void EBoard::Build(SceneObject& object) {
    auto& cell = object.Add<EBoard>();
    // Fill and Empty rely on each layer having a picture, so a new PanelSort needs an addLayer
    // call here too.
    const auto addLayer = [&](PanelSort sort, std::string name) {
        cell.LayerOf(sort).picture = &CompPicture::AddTo(object, std::move(name), kSize);
    };
    addLayer(PanelSort::Default, "PanelD_Img");
    addLayer(PanelSort::Bottom, "PanelB_Img");
    addLayer(PanelSort::Floor, "PanelF_Img");
    addLayer(PanelSort::Under, "PanelUn_Img");
    // A little smaller than in play, so that the floors beneath it show.
    cell.Item_Img = &CompPicture::AddTo(object, "Item_Img", kSize * 0.8f);
    addLayer(PanelSort::Upper, "PanelUp_Img");
    addLayer(PanelSort::Top, "PanelT_Img");
    cell.PanelUn_Img_Sub =
        &object.AddChild("PanelUn_Img_Sub").Add<SpriteRenderer>("belt_portal", Vec2{20, kSize});
    cell.PanelB_Text = &AddNumber(object, "PanelB_Text", {-26, 26}, Color::Hex(0xffe36a));
    cell.PanelT_Text = &AddNumber(object, "PanelT_Text", {26, 0}, kWhite);
    cell.Etc_Img = &CompPicture::AddTo(object, "Etc_Img", kSize);
    cell.Drop_EBoard = &DropEBoard::AddTo(object);

    auto& area = object.Add<Collider>(Vec2{kSize});
    // The right button erases, so the area takes more than the left one.
    area.m_AnyButton = true;
    area.m_Pressed.Join([&cell](const PointerEvent& event) { cell.EventPointerDown(event.button); });
    area.m_Released.Join([&cell](const PointerEvent&) { cell.EventPointerUp(); });
    area.m_Entered.Join([&cell](const PointerEvent&) { cell.EventPointerEnter(); });
    area.m_Left.Join([&cell](const PointerEvent&) { cell.EventPointerExit(); });
}

// Puts the panel on its layer and forgets what a file had put beneath it. It checks no rules about
// sharing; Place does that first.
void EBoard::Fill(const PanelComp& entry) {
    const PanelType type = entry.m_PanelType;
    Layer& layer = LayerOf(entry.m_PanelSort);
    layer.comp = &entry;
    layer.beneath.clear();
    layer.picture->Show(type == PanelType::Default_Empty ? nullptr : &entry);

    SpriteRenderer& image = layer.picture->Image();
    // DrawBelt may have mirrored and turned this picture, which would carry over to the next
    // panel.
    image.m_FlipY = false;
    image.Object().SetLocalRotation(0);
    // A Top panel is a strip of 80 by 32 on an edge: Warp_Out 30 above the centre, the others 30
    // below.
    if (entry.m_PanelSort == PanelSort::Top) {
        image.m_Size = Vec2{kSize, kSize * 0.4f};
        image.Object().SetLocalXY({0, type == PanelType::Warp_Out ? kEdge : -kEdge});
    }
    if (type == PanelType::Default_Full) image.m_Sprite = INDEX % 2 == 0 ? "tile_0" : "tile_1";
    if (type == PanelType::ConveyerBelt) DrawBelt();
    ShowValues();
}

// Derives the numbers and the portal afresh from the layers, so whatever changes a layer or the
// belt record must end here.
void EBoard::ShowValues() {
    PanelB_Text->SetText(Holds(PanelType::Stele) ? std::to_string(PanelB_Value) : "");
    PanelT_Text->SetText(
        Holds(PanelType::Warp_In) || Holds(PanelType::Warp_Out) ? std::to_string(PanelT_Value) : "");
    PanelT_Text->Object().SetLocalXY({0, Holds(PanelType::Warp_Out) ? kEdge : -kEdge});
    PanelUn_Img_Sub->SetEnabled(Holds(PanelType::ConveyerBelt) &&
                                m_ConveyerBeltInfo.Type != ConveyerBeltType::Mid);
}

void EBoard::DrawBelt() {
    const ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    // Opposite sides lie two apart in the enum: Left 0 and Right 2 make a straight belt, Left 0
    // and Bottom 3 a curve.
    const bool straight = std::abs(static_cast<int>(belt.Dir_In) - static_cast<int>(belt.Dir_Out)) == 2;
    SpriteRenderer& image = LayerOf(PanelSort::Under).picture->Image();
    image.m_Sprite = straight ? "belt_straight" : "belt_curve";
    // One curve sprite serves both ways round a corner: it stays as drawn if Dir_In follows
    // Dir_Out in the order of sides, and is mirrored otherwise.
    image.m_FlipY = !straight && Extensions::Next(belt.Dir_Out) != belt.Dir_In;
    image.Object().SetLocalRotation(BeltTurnTo(belt.Dir_In));

    // A Mid has no open side and falls to Dir_Out, which has no visible effect as ShowValues hides
    // its portal.
    const ConveyerBeltDir open = belt.Type == ConveyerBeltType::Start ? belt.Dir_In : belt.Dir_Out;
    // For an open side of Left this gives (-30, 0).
    PanelUn_Img_Sub->Object().SetLocalXY(kSides[static_cast<int>(open)] * kEdge);
    PanelUn_Img_Sub->Object().SetLocalRotation(BeltTurnTo(open));
    ShowValues();
}

}  // namespace crumbtrail
