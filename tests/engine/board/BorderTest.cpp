/*
 * Checks the border drawn around a board's tiles, mostly by comparing it with a simpler way to the
 * same answer on a thousand random boards. Group labels are held against a recursive flood fill,
 * and the sides that the mesh draws against those counted tile by tile. Both side counts use half
 * cells, which keeps them whole numbers that compare exactly.
 */
#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/board/Border.h"
#include "foundation/stage/Grid.h"

namespace crumbtrail {
namespace {

using Tiles = std::vector<Point>;

Tiles RandomTiles(std::mt19937& random) {
    // Fills between 25 and 94 percent of the cells, so both scattered and nearly full boards turn
    // up. The plain remainder gives the same boards for a seed with every standard library.
    const unsigned percent = 25 + random() % 70;
    Tiles tiles;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (random() % 100 < percent) tiles.push_back({CellX(cell), CellY(cell)});
    }
    return tiles;
}

bool Has(const Tiles& tiles, Point cell) {
    return std::ranges::count(tiles, cell) > 0;
}

void Flood(ListMeshInfo& grid, int x, int y, int label, bool dir8) {
    // This test must come before the index is formed, since the neighbours of an edge cell lie off
    // the grid.
    if (!IsOnBoard(x, y)) return;
    MeshInfo& cell = grid[CellIndex(x, y)];
    if (!cell.Exist || cell.Label != 0) return;
    // Labelling before the calls below is what ends the recursion, which also visits the cell
    // itself again.
    cell.Label = label;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dir8 || dx == 0 || dy == 0) Flood(grid, x + dx, y + dy, label, dir8);
        }
    }
}

/// The middles of the sides between a tile and no tile, in half cells.
using Sides = std::multiset<std::pair<int, int>>;

Sides OpenSides(const Tiles& tiles) {
    Sides sides;
    for (const Point tile : tiles) {
        for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            if (Has(tiles, {tile.x + step.x, tile.y + step.y})) continue;
            // The right side of the tile at (2, 1) becomes (5, 2). A side shared by two tiles was
            // skipped above.
            sides.emplace(2 * tile.x + step.x, 2 * tile.y + step.y);
        }
    }
    return sides;
}

// Vertices come in pairs across the width of the line, so the mean of a pair lies on its centre. A
// multiset keeps a side that is drawn twice apart from one drawn once.
Sides DrawnSides(const Mesh& mesh) {
    Sides sides;
    const auto middle = [&mesh](int vertex) {
        return (mesh.vertices[vertex] + mesh.vertices[vertex + 1]) / 2.f;
    };
    for (std::size_t quad = 0; quad < mesh.triangles.size(); quad += 6) {
        const Vec3 from = middle(mesh.triangles[quad]), to = middle(mesh.triangles[quad + 2]);
        // Tiles are 1 wide: a straight side is longer than half of that, the short pieces that
        // round a corner are not.
        const bool partOfCorner = glm::distance(from, to) < 0.5f;
        // The sum of both ends is twice the middle, so it is already in half cells: the top side
        // of tile (0, 0) gives (0, -1).
        if (!partOfCorner) sides.emplace(std::lround(from.x + to.x), std::lround(from.y + to.y));
    }
    return sides;
}

TEST(Border, LabelsTheSameGroupsAsAFloodFill) {
    std::mt19937 random(1);
    for (int board = 0; board < 1000; ++board) {
        const Tiles tiles = RandomTiles(random);
        const bool dir8 = board % 2 == 0;
        ListMeshInfo grid;
        for (int cell = 0; cell < kCellCount; ++cell) {
            grid.push_back({CellX(cell), CellY(cell), Has(tiles, {CellX(cell), CellY(cell)})});
        }
        ListMeshInfo flooded = grid;
        int groups = 0;
        for (const MeshInfo& cell : flooded) {
            // Groups are numbered from 1 in the order in which the scan meets their first cell.
            // The labelling has to number them the same way, as the labels themselves are
            // compared.
            if (cell.Exist && cell.Label == 0) Flood(flooded, cell.x, cell.y, ++groups, dir8);
        }

        ASSERT_EQ(Border::ConnectedComponentLabeling(grid, dir8), groups) << "board " << board;
        ASSERT_TRUE(std::ranges::equal(grid, flooded, {}, &MeshInfo::Label, &MeshInfo::Label))
            << "board " << board;
    }
}

TEST(Border, RunsOnceAlongEverySideWhereTheTilesEnd) {
    std::mt19937 random(2);
    for (int board = 0; board < 1000; ++board) {
        const Tiles tiles = RandomTiles(random);
        ASSERT_EQ(DrawnSides(Border::CreateBorderMesh(tiles, 1, 0.1f, 0.15f, 3)), OpenSides(tiles))
            << "board " << board;
    }
    EXPECT_TRUE(Border::CreateBorderMesh({}, 1, 0.1f, 0.15f, 3).triangles.empty());
}

TEST(Border, RoundsCornersAndKeepsItsWidth) {
    const Mesh mesh = Border::CreateBorderMesh({{0, 0}}, 1, 0.1f, 0.2f, 3);

    // Four corners of three pairs each, and one more pair to close the ring: 26 vertices.
    ASSERT_EQ(mesh.vertices.size(), 2 * (4 * 3 + 1u));
    // The second pair is the middle of the first corner. A sharp corner would lie at -0.5, -0.5;
    // rounding draws it inwards.
    const Vec3 topLeft = (mesh.vertices[2] + mesh.vertices[3]) / 2.f;
    EXPECT_NEAR(topLeft.x, -0.47f, 1e-5f);
    EXPECT_NEAR(topLeft.y, -0.47f, 1e-5f);
    EXPECT_NEAR(std::abs(mesh.vertices[4].y - mesh.vertices[5].y), 0.2f, 1e-5f)
        << "where the top side begins";
    EXPECT_FLOAT_EQ(mesh.uv.back().x, 4 * 3);
}

}  // namespace
}  // namespace crumbtrail
