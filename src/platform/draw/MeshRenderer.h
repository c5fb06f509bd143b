#pragma once

#include <vector>

#include "platform/draw/Blend.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Graphic.h"

namespace crumbtrail {

/// Flat triangles; the z of a vertex is ignored.
struct Mesh {
    std::vector<Vec3> vertices;
    /// One for each vertex: (0, 0) is the picture's bottom left corner, (1, 1) its top right. Pictures do not
    /// repeat; beyond them their edge goes on.
    std::vector<Vec2> uv;
    std::vector<int> triangles;  ///< Three vertex numbers each, in either winding.
};

/// Draws a mesh with a picture on it or, without one, in plain colour.
class MeshRenderer : public Graphic {
public:
    explicit MeshRenderer(Sprite sprite = {}) : m_Sprite(sprite) {}

    void Draw(Painter& painter) const override;

    Mesh m_Mesh;
    Sprite m_Sprite;
    Blend m_Blend = Blend::Normal;
};

}  // namespace crumbtrail
