/*
 * Draws a scene in three steps: Collect gathers the visible graphics and the masks, each graphic
 * then draws itself through the painter from back to front, and the finished draw list goes to the
 * canvas. Masks are not drawn; they become rectangles in pixels that maskable graphics are cut
 * around. Holes and sorted lists point into m_Graphics, which must therefore stay unchanged until
 * the frame is done.
 */
#include "platform/draw/render/Renderer.h"

#include <algorithm>

#include "platform/draw/Mask.h"
#include "platform/scene/Scene.h"

namespace crumbtrail {
namespace {

/// Neighbouring masks then meet exactly, and leave no sliver between them.
Rect OnWholePixels(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max)};
}

}  // namespace

// The screen's origin is its centre and its y points up, hence the negative scale and the shift by
// half the canvas. A screen of 1600 by 900 on a canvas of 800 by 600 gets the scale 0.5, and its
// top edge, y = 450, lands on pixel row 75.
Affine FitScreen(Vec2 screenSize, Vec2 canvasSize) {
    const float scale = std::min(canvasSize.x / screenSize.x, canvasSize.y / screenSize.y);
    return {{scale, 0}, {0, -scale}, canvasSize / 2.f};
}

void Renderer::Render(const Scene& scene, Vec2 canvasSize, Color cleared) {
    const Affine screenToPixels = FitScreen(scene.ScreenSize(), canvasSize);
    Collect(scene, screenToPixels);
    m_Painter.BeginFrame(canvasSize, screenToPixels.xAxis.x);

    if (scene.Backdrop() != cleared) {
        const Rect screen = Rect::Around(Vec2{0}, scene.ScreenSize());
        m_Painter.SetState({.toPixels = screenToPixels, .clip = screenToPixels.Bounds(screen)});
        // The empty patch has no texture, so the plain colour is drawn. The state above names no
        // holes, so masks leave the backdrop whole.
        m_Painter.DrawRect(screen, {}, m_Painter.Ink(scene.Backdrop()));
    }
    for (const Placed<Graphic>* graphic : m_BackToFront) {
        const Placement& placement = graphic->placement;
        // The painter keeps only a span of the holes. It stays good while this graphic draws,
        // because m_ChosenHoles changes only in HolesIn.
        m_Painter.SetState({screenToPixels * placement.toScreen, placement.alpha,
                            screenToPixels.Bounds(placement.clip), HolesIn(*graphic)});
        graphic->component->Draw(m_Painter);
    }
    m_Painter.Result().Submit(m_Canvas);
}

void Renderer::ReadAhead(const Scene& scene) {
    if (!scene.AtlasesToReadAhead().empty()) m_Painter.ReadAhead(scene.AtlasesToReadAhead());
}

void Renderer::Collect(const Scene& scene, const Affine& screenToPixels) {
    SceneWalk::CollectGraphics(scene, m_Graphics);
    m_BackToFront.clear();
    m_Holes.clear();
    // The pointer refers to the last frame's graphics and could otherwise match a placement that
    // is gone.
    m_HolesChosenFor = nullptr;
    for (const Placed<Graphic>& graphic : m_Graphics) {
        const Placement& placement = graphic.placement;
        if (const Mask* mask = graphic.component->AsMask()) {
            m_Holes.push_back(
                {&placement, OnWholePixels((screenToPixels * placement.toScreen).Bounds(mask->m_Area))});
        } else if (graphic.component->m_Color.a > 0 && !placement.clip.IsEmpty()) {
            m_BackToFront.push_back(&graphic);
        }
    }
    // Only pointers are sorted, so the placements that the holes refer to stay in place.
    std::ranges::sort(m_BackToFront,
                      [](const auto* a, const auto* b) { return a->placement.order < b->placement.order; });
}

std::span<const Rect> Renderer::HolesIn(const Placed<Graphic>& graphic) {
    if (!graphic.component->m_Maskable) return {};
    const Placement& placement = graphic.placement;
    // Camera and nearness alone decide which holes apply, so an equal pair can take the last list
    // as it is.
    const bool sameAsLast = m_HolesChosenFor && m_HolesChosenFor->camera == placement.camera &&
                            m_HolesChosenFor->order.nearness == placement.order.nearness;
    if (sameAsLast) return m_ChosenHoles;

    m_HolesChosenFor = &placement;
    m_ChosenHoles.clear();
    for (const Hole& hole : m_Holes) {
        // A mask cuts graphics of its own camera at its own nearness or less: one at nearness 3
        // cuts graphics at 3 and 2, but not at 4.
        if (hole.placement->camera == placement.camera &&
            hole.placement->order.nearness >= placement.order.nearness) {
            m_ChosenHoles.push_back(hole.pixels);
        }
    }
    return m_ChosenHoles;
}

}  // namespace crumbtrail
