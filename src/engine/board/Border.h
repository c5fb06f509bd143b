#pragma once

#include <vector>

#include "platform/draw/MeshRenderer.h"

namespace crumbtrail {

/// A cell's coordinates or, in a path, the corner at the bottom right of that cell.
struct Point {
    int x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

/// One cell of the outline's working grid.
struct MeshInfo {
    int x = 0, y = 0;
    bool Exist = false;  ///< It belongs to the set that is being outlined.
    int Label = 0;       ///< Its connected group, or 0.
};

/// A grid of cells, row by row.
struct ListMeshInfo : std::vector<MeshInfo> {
    /// Null off the grid.
    const MeshInfo* At(int x, int y) const;
    int LabelAt(int x, int y) const;
};

/// The rounded frame around every group of tiles and every hole that they enclose.
class Border : public Component {
public:
    /// Where a strip lies relative to its path.
    enum class LineOffset { Centered, Inner, Outer };

    /// Makes the outline's object on the play field, lined up with the cells.
    static Border& AddTo(SceneObject& field);

    /// Shows the outline of these tiles in place of the last one.
    void SetBorderMesh(const std::vector<Point>& data);

    /// In the mesh y grows with the cells' rows. Empty without tiles.
    static Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                 float lineWidth, float lineUVScale);
    /// Labels the connected groups from 1, in the order of their first cells, and gives the last label.
    /// With `dir8`, cells that touch at a corner are connected.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    /// The corners around the outside of a group, clockwise, the first one again at the end. Empty if no
    /// cell has the label. `dir8` must be what the groups were labelled with.
    static std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8 = true);
    /// Which of the four cells around a corner have the label: 1 top left, then 2, 4 and 8 clockwise.
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    /// Replaces each right angle of a closed path by three points.
    static std::vector<Vec3> MakeRound(const std::vector<Vec3>& vec, float radius);
    /// A strip of quads along a path. A closed path repeats its first point at its end.
    static Mesh CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY,
                               bool closed, LineOffset Loffset);

    // Lengths in hundredths of a world unit.
    float BlockPixel = 1;
    float round = 7;
    float lineWidth = 15;
    float lineUVScale = 3;  ///< Repeats of the picture for each unit of length.

private:
    MeshRenderer* m_Renderer = nullptr;
};

}  // namespace crumbtrail
