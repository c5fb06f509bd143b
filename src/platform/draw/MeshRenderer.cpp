/*
 * Turns a mesh into triangles for the painter, all in one ink, with each corner placed in the
 * sprite's atlas patch or left untextured.
 */
#include "platform/draw/MeshRenderer.h"

#include <array>

#include "platform/draw/render/Painter.h"

namespace crumbtrail {

void MeshRenderer::Draw(Painter& painter) const {
    const Patch patch = m_Sprite ? painter.Locate(m_Sprite) : Patch{};
    const Pixel ink = painter.Ink(m_Color, m_Blend);
    const auto corner = [&](std::size_t index) {
        const int vertex = m_Mesh.triangles[index];
        // Clamping holds the coordinates inside the patch, so a corner never reaches the rest of
        // the atlas page.
        const Vec2 uv = m_Sprite ? patch.At(glm::clamp(m_Mesh.uv.at(vertex), 0.0f, 1.0f)) : Vec2(0);
        return Vertex{Vec2(m_Mesh.vertices.at(vertex)), ink, uv};
    };
    // One or two vertex numbers left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < m_Mesh.triangles.size(); i += 3) {
        painter.DrawPolygon(patch.texture, std::array{corner(i), corner(i + 1), corner(i + 2)});
    }
}

}  // namespace crumbtrail
