/*
 * Turns a frame's polygons into batches of one texture each while keeping the back-to-front look.
 * Begin must come first in a frame, since it sets the scale of the grid that Add uses to find
 * which batches a polygon may join. Submit then hands the batches to the canvas in order, and that
 * order is what keeps later shapes in front.
 */
#include "platform/draw/render/DrawList.h"

#include <algorithm>

namespace crumbtrail {

void DrawList::Begin(Vec2 canvasSize) {
    // The batches themselves stay in the vector, so that their vertex memory is used again.
    m_BatchCount = 0;
    m_CellsPerPixel = static_cast<float>(kGridSize) / canvasSize;
    m_LastBatch = {};
}

void DrawList::Add(const Texture* texture, std::span<const Vertex> polygon, Vec2 low, Vec2 high) {
    const auto cell = [](float position) {
        return static_cast<int>(std::clamp(position, 0.0f, kGridSize - 1.0f));
    };
    const int left = cell(low.x * m_CellsPerPixel.x);
    const int right = cell(high.x * m_CellsPerPixel.x);
    const int top = cell(low.y * m_CellsPerPixel.y);
    const int bottom = cell(high.y * m_CellsPerPixel.y);

    // Joining the last batch found under the polygon is allowed too, because triangles within a
    // batch keep the order they were added in.
    std::uint16_t earliest = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) earliest = std::max(earliest, m_LastBatch[y][x]);
    }
    const auto batch = static_cast<std::uint16_t>(BatchFrom(earliest, texture));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) m_LastBatch[y][x] = batch;
    }

    std::vector<Vertex>& triangles = m_Batches[batch].triangles;
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        triangles.push_back(polygon[0]);
        triangles.push_back(polygon[i - 1]);
        triangles.push_back(polygon[i]);
    }
}

std::size_t DrawList::BatchFrom(std::size_t earliest, const Texture* texture) {
    for (std::size_t batch = earliest; batch < m_BatchCount; ++batch) {
        if (m_Batches[batch].texture == texture) return batch;
    }
    if (m_BatchCount == m_Batches.size()) m_Batches.emplace_back();
    m_Batches[m_BatchCount].texture = texture;
    m_Batches[m_BatchCount].triangles.clear();
    return m_BatchCount++;
}

void DrawList::Submit(Canvas& canvas) const {
    for (const Batch& batch : std::span(m_Batches).first(m_BatchCount))
        canvas.DrawTriangles(batch.texture, batch.triangles);
}

}  // namespace crumbtrail
