#pragma once

#include <vector>

#include "platform/draw/render/Painter.h"
#include "platform/scene/SceneWalk.h"

namespace crumbtrail {

/// Carries screen units to the pixels of a canvas, on which the screen is centred and as large as fits.
Affine FitScreen(Vec2 screenSize, Vec2 canvasSize);

/// Draws scenes on a canvas. A frame like the one before it allocates nothing.
class Renderer {
public:
    explicit Renderer(Canvas& canvas) : m_Canvas(canvas), m_Painter(canvas) {}

    /// The canvas must have been cleared to black.
    /// `cleared` is the colour that the whole canvas holds already; the scene's backdrop is not drawn again
    /// over it.
    void Render(const Scene& scene, Vec2 canvasSize, Color cleared = kBlack);
    /// Starts reading the pages that the scene asks to have read ahead. Best called once the frame is shown,
    /// so that the reading does not hold it up.
    void ReadAhead(const Scene& scene);
    /// Of the last frame.
    int DrawCalls() const { return m_Painter.Result().DrawCalls(); }

private:
    struct Hole {
        const Placement* placement;
        Rect pixels;
    };

    void Collect(const Scene& scene, const Affine& screenToPixels);
    std::span<const Rect> HolesIn(const Placed<Graphic>& graphic);

    Canvas& m_Canvas;
    Painter m_Painter;
    std::vector<Placed<Graphic>> m_Graphics;
    std::vector<const Placed<Graphic>*> m_BackToFront;
    std::vector<Hole> m_Holes;
    /// The holes of the last maskable graphic; its neighbours in the order mostly have the same.
    std::vector<Rect> m_ChosenHoles;
    const Placement* m_HolesChosenFor = nullptr;
};

}  // namespace crumbtrail
