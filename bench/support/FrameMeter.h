#pragma once

#include <benchmark/benchmark.h>

#include "platform/draw/render/Renderer.h"
#include "platform/runtime/Display.h"

namespace crumbtrail {

class Runtime;

/// A display of 540 x 960 that does all of the game's own work for a frame, and none of the graphics card's.
class MeteredDisplay final : public Display, private Canvas {
public:
    void Present(const Scene& scene) override { m_Renderer.Render(scene, Resolution()); }
    glm::ivec2 Resolution() const override { return {540, 960}; }
    int DrawCalls() const { return m_Renderer.DrawCalls(); }

private:
    std::unique_ptr<Texture> CreateTexture(Image image) override;
    void DrawTriangles(const Texture*, std::span<const Vertex>) override {}

    Renderer m_Renderer{*this};
};

/// Steps one frame for each iteration, after a second to warm up. Reports the 99th percentile of a frame's
/// time, the most draw calls in one, and the allocations per frame.
void MeasureFrames(benchmark::State& state, Runtime& runtime, const MeteredDisplay& display);

}  // namespace crumbtrail
