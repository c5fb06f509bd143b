/*
 * Measures what a pop-up covers and works out the shift and scale that keep it clear of the
 * advertising banner at the top. The manager calls ExtentOf once, after a pop-up is built, and
 * hands the result to the PopupPlace on the object above it. From then on OnAnimate fits that
 * fixed extent to the banner's current height, so a banner that comes or goes is followed without
 * measuring again.
 */
#include "screens/popups/PopupPlace.h"

#include <algorithm>
#include <optional>

#include "platform/ads/Advertising.h"
#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Collider.h"
#include "screens/GameAdvertising.h"
#include "screens/kit/Look.h"

namespace crumbtrail {
namespace {

/// Between the banner and what comes below it.
constexpr float kGap = 6;

// `popup` must be the object itself or one of its ancestors, since nothing else ends the walk. The
// pop-up's own transform is left out, which keeps its opening motion out of the measurement.
Affine ToPopup(const SceneObject& object, const SceneObject& popup) {
    Affine toPopup;
    for (const SceneObject* step = &object; step != &popup; step = step->Parent())
        toPopup = step->LocalToParent() * toPopup;
    return toPopup;
}

}  // namespace

Rect PopupPlace::ExtentOf(const SceneObject& popup) {
    std::optional<Rect> extent;
    const auto cover = [&](const Component& part, const Rect& area) {
        const Rect covered = ToPopup(part.Object(), popup).Bounds(area);
        // Both sides must reach the screen's size: a strip as wide as the screen but lower still
        // counts.
        if (covered.Size().x >= kScreenSize.x && covered.Size().y >= kScreenSize.y) return;
        extent = extent ? extent->Union(covered) : covered;
    };
    for (const SpriteRenderer* picture : popup.GetAllInChildren<SpriteRenderer>())
        cover(*picture, picture->Bounds());
    for (const Label* label : popup.GetAllInChildren<Label>()) cover(*label, label->Bounds());
    for (const Collider* area : popup.GetAllInChildren<Collider>()) cover(*area, area->m_Area);
    return extent.value_or(Rect{});
}

PopupPlace::Fit PopupPlace::FitBelowBanner(Rect extent, float bannerHeight) {
    if (bannerHeight <= 0) return {};
    const Rect free{-kScreenSize / 2.f, kScreenSize / 2.f - Vec2{0, bannerHeight + kGap}};
    const Vec2 size = extent.Size();
    Fit fit;
    if (size.y > free.Size().y) fit.scale = free.Size().y / size.y;
    // As little a move as will do: none for a pop-up that is clear of the banner already. Its top comes
    // first.
    const float lowest = free.min.y - extent.min.y * fit.scale,
                highest = free.max.y - extent.max.y * fit.scale;
    // With `lowest` 30 and `highest` 50 the pop-up rises by 30; with -200 and -40 it moves down by
    // 40. Once it has been shrunk to the free height the two limits are equal.
    fit.y = std::min(std::max(0.f, lowest), highest);
    return fit;
}

void PopupPlace::OnAnimate() {
    const Fit fit = FitBelowBanner(m_Extent, Ads().BannerHeight());
    Object().SetLocalXY({0, fit.y});
    Object().SetLocalScale(fit.scale);
}

}  // namespace crumbtrail
