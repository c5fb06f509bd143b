/*
 * Renders the current scene into memory with a software canvas, and finds the pixel of the result
 * that shows a given screen point.
 */
#include "platform/draw/Screenshot.h"

#include "platform/draw/render/Renderer.h"
#include "platform/draw/render/SoftwareCanvas.h"
#include "platform/scene/Scene.h"

namespace crumbtrail {

Screenshot Screenshot::Take(glm::ivec2 pixels) {
    const Scene& scene = Scene::Current();
    SoftwareCanvas canvas;
    canvas.Clear(pixels.x, pixels.y);
    Renderer renderer(canvas);
    renderer.Render(scene, pixels);
    return {canvas.Picture(), FitScreen(scene.ScreenSize(), pixels), renderer.DrawCalls()};
}

Screenshot Screenshot::Take() {
    return Take(Scene::Current().ScreenSize());
}

Pixel Screenshot::At(Vec2 point) const {
    const glm::ivec2 last(image.width - 1, image.height - 1);
    // Points outside the picture give the nearest edge pixel, which keeps the lookup in range.
    const glm::ivec2 pixel = glm::clamp(glm::ivec2(screenToPixels.Point(point)), glm::ivec2(0), last);
    return image.At(pixel.x, pixel.y);
}

}  // namespace crumbtrail
