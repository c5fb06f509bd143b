/*
 * Assembles the shared parts of pop-ups from the kit's plates, icons and labels. AddCard measures
 * heights from the card's centre and returns the title with the limits for content, so callers
 * need not know the card's inner layout.
 */
#include "screens/kit/PopupCard.h"

#include <algorithm>

#include "foundation/effects/SmallEffects.h"

namespace crumbtrail {
namespace {

constexpr float kCloseSide = 96;

}  // namespace

PopupCard AddCard(SceneObject& popup, float height, Action onClose, int titleText, float width) {
    const float top = height / 2;
    AddPlate(popup, "popup_card", {0, 0}, {width, height});
    AddPlate(popup, "popup_awning", {0, top - 22}, {width + 40, 116});
    const TextStyle style = OutlinedText(50, kBrown);
    const Vec2 at{0, top - 122}, box{width - 80, 76};
    Label& title =
        titleText < 0 ? AddLabel(popup, "", style, at, box) : AddText(popup, titleText, style, at, box);
    if (onClose) {
        // On the card's corner, but never past the edge of the screen.
        const float x = std::min(width / 2 - 6, (kScreenSize.x - kCloseSide) / 2);
        // At the default width of 620, x is 304. A card 700 wide would give 344 but is held at
        // 312, where the button ends at the screen's edge, 360.
        SceneObject& close = popup.AddChild("Close", {x, top + 12});
        AddPicture(close, "button_close");
        close.Add<Button>(Vec2{kCloseSide}, std::move(onClose));
    }
    // For a height of 800, content may begin at 230, and the lower edge is given as -388.
    return {title, top - 170, -top + 12};
}

void AddRays(SceneObject& parent, Vec2 at, float side) {
    SpriteRenderer& rays = AddIcon(parent, "ui_rays", at, side);
    rays.m_Color = Color::Hex(0xffc83c).WithAlpha(0.6f);
    rays.Object().Add<Rotate>().Speed = -20;
}

Label& AddGoldPill(SceneObject& parent, Vec2 at, float width) {
    SceneObject& pill = parent.AddChild("Gold", at);
    AddPlate(pill, "pill_dark", {0, 0}, {width, 50});
    AddIcon(pill, "icon_coin", {10 - width / 2, 0}, 64);
    return AddLabel(pill, "", OutlinedText(30, kDarkTeal, kGold), {16, 1}, {width - 64, 44});
}

}  // namespace crumbtrail
