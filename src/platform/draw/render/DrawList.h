#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/draw/render/Canvas.h"

namespace crumbtrail {

/// Gathers a frame's shapes, given from back to front, into few draw calls: a shape joins the earliest
/// batch of its texture that no later batch overlaps it in. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Empties the list, for a canvas of that many pixels.
    void Begin(Vec2 canvasSize);
    /// Adds a convex polygon that lies between the corners `low` and `high`.
    void Add(const Texture* texture, std::span<const Vertex> polygon, Vec2 low, Vec2 high);
    void Submit(Canvas& canvas) const;

    int DrawCalls() const { return static_cast<int>(m_BatchCount); }

private:
    /// Overlap is judged on a grid of this many cells each way.
    static constexpr int kGridSize = 48;

    struct Batch {
        const Texture* texture = nullptr;
        std::vector<Vertex> triangles;
    };

    std::size_t BatchFrom(std::size_t earliest, const Texture* texture);

    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    Vec2 m_CellsPerPixel{0};
    /// For each cell, the last batch that draws in it.
    std::array<std::array<std::uint16_t, kGridSize>, kGridSize> m_LastBatch{};
};

}  // namespace crumbtrail
