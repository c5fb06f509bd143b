#include "engine/board/Border.h"

#include <algorithm>
#include <cmath>

#include "engine/match/MatchTypes.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

constexpr float kHundredth = 0.01f;
/// In front of floors, blocks and pieces, so that a new piece comes in from under the frame, and behind the
/// cages and covers over a piece. Its edges' masks lie nearer still.
constexpr float kOutlineDepth = -0.002f;
/// How far the middle point of a rounded corner is pulled in, as a share of the radius.
constexpr float kCornerPull = 0.3f;

constexpr Point kLeft{-1, 0}, kUp{0, -1}, kRight{1, 0}, kDown{0, 1};

/// From column 0 to the last tile's, and from the first tile's row to the last one's.
ListMeshInfo GridAround(const std::vector<Point>& tiles) {
    const int maxX = std::ranges::max(tiles, {}, &Point::x).x;
    const auto [top, bottom] = std::ranges::minmax(tiles, {}, &Point::y);
    ListMeshInfo grid;
    for (int y = top.y; y <= bottom.y; ++y) {
        for (int x = 0; x <= maxX; ++x) {
            grid.push_back({.x = x, .y = y, .Exist = std::ranges::count(tiles, Point{x, y}) > 0});
        }
    }
    return grid;
}

bool ReachesGridEdge(const ListMeshInfo& grid, int label) {
    return std::ranges::any_of(grid, [&](const MeshInfo& cell) {
        return cell.Label == label && (cell.x == grid.front().x || cell.x == grid.back().x ||
                                       cell.y == grid.front().y || cell.y == grid.back().y);
    });
}

/// The step that keeps the group on the right hand. Where two of its cells touch at a corner, the walk goes
/// on to the other one if that connects them, and otherwise stays with the one it came along.
Point StepAt(int code, Point previous, bool dir8) {
    switch (code) {
        case 1:
        case 3:
        case 7: return kLeft;
        case 2:
        case 6:
        case 14: return kUp;
        case 5: return (previous == kDown) == dir8 ? kRight : kLeft;
        case 10: return (previous == kLeft) == dir8 ? kDown : kUp;
        case 8:
        case 9:
        case 11: return kDown;
        default: return kRight;
    }
}

void Append(Mesh& whole, const Mesh& part) {
    const int first = static_cast<int>(whole.vertices.size());
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    whole.uv.insert(whole.uv.end(), part.uv.begin(), part.uv.end());
    for (int vertex : part.triangles) whole.triangles.push_back(first + vertex);
}

Vec3 NormalOf(Vec3 direction) {
    return glm::normalize(glm::cross(direction, Vec3{0, 0, -1}));
}

/// The way along the path to each point, scaled so that the picture repeats a whole number of times.
std::vector<float> TextureDistances(const std::vector<Vec3>& path, float uvScale) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    }
    const float scale = std::round(distances.back()) * uvScale / distances.back();
    for (float& distance : distances) distance *= scale;
    return distances;
}

}  // namespace

const MeshInfo* ListMeshInfo::At(int x, int y) const {
    const auto found = std::find_if(begin(), end(), [=](const MeshInfo& c) { return c.x == x && c.y == y; });
    return found == end() ? nullptr : &*found;
}

int ListMeshInfo::LabelAt(int x, int y) const {
    const MeshInfo* cell = At(x, y);
    return cell ? cell->Label : 0;
}

Border& Border::AddTo(SceneObject& field) {
    SceneObject& object = field.AddChild("Border");
    object.SetLocalZ(kOutlineDepth);
    object.SetLocalScale(Vec2{1, -1});  // Rows go downwards.
    Border& border = object.Add<Border>();
    border.m_Renderer = &object.Add<MeshRenderer>("board_outline");
    border.BlockPixel = kCellSize / kHundredth;
    border.round = 9;
    border.lineWidth = 11;
    return border;
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
    m_Renderer->m_Mesh = CreateBorderMesh(data, BlockPixel * kHundredth, round * kHundredth,
                                          lineWidth * kHundredth, lineUVScale);
}

Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                              float lineUVScale) {
    Mesh mesh;
    if (data.empty()) return mesh;
    ListMeshInfo grid = GridAround(data);
    const auto outline = [&](int label, bool dir8) {
        std::vector<Vec3> path;
        for (const Point corner : DetectingMarchingSquares(grid, label, dir8)) {
            path.push_back(Vec3{corner.x + 0.5f, corner.y + 0.5f, 0} * blockSize);
        }
        Append(mesh, CreateLineMesh(MakeRound(path, round), lineWidth, lineUVScale, false, true,
                                    LineOffset::Centered));
    };

    const int groups = ConnectedComponentLabeling(grid, true);
    for (int label = 1; label <= groups; ++label) outline(label, true);

    for (MeshInfo& cell : grid) cell.Exist = !cell.Exist;
    const int gaps = ConnectedComponentLabeling(grid, false);
    for (int label = 1; label <= gaps; ++label) {
        if (!ReachesGridEdge(grid, label)) outline(label, false);
    }
    return mesh;
}

int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    // Each cell joins the groups of the neighbours that came before it. A label points at a smaller one of
    // its group, or at itself.
    std::vector<int> sameAs{0};
    const auto smallest = [&sameAs](int label) {
        while (sameAs[label] != label) label = sameAs[label];
        return label;
    };
    constexpr Point kEarlier[] = {kUp, kLeft, {1, -1}, {-1, -1}};
    for (MeshInfo& cell : data) {
        cell.Label = 0;
        if (!cell.Exist) continue;
        cell.Label = static_cast<int>(sameAs.size());
        sameAs.push_back(cell.Label);
        for (int i = 0; i < (dir8 ? 4 : 2); ++i) {
            const int theirs = smallest(data.LabelAt(cell.x + kEarlier[i].x, cell.y + kEarlier[i].y));
            const int ours = smallest(cell.Label);
            if (theirs != 0) sameAs[std::max(ours, theirs)] = std::min(ours, theirs);
        }
    }

    int count = 0;
    std::vector<int> numbers(sameAs.size());
    for (MeshInfo& cell : data) {
        if (!cell.Exist) continue;
        int& number = numbers[smallest(cell.Label)];
        if (number == 0) number = ++count;
        cell.Label = number;
    }
    return count;
}

int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    const auto has = [&](int dx, int dy) { return data.LabelAt(x + dx, y + dy) == label ? 1 : 0; };
    return has(0, 0) + 2 * has(1, 0) + 4 * has(1, 1) + 8 * has(0, 1);
}

std::vector<Point> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8) {
    const auto first = std::ranges::find(data, label, &MeshInfo::Label);
    if (label == 0 || first == data.end()) return {};
    std::vector<Point> path{{first->x - 1, first->y - 1}};
    Point step;
    do {
        const Point at = path.back();
        step = StepAt(CheckMarchingSquare(data, at.x, at.y, label), step, dir8);
        path.push_back({at.x + step.x, at.y + step.y});
    } while (path.back() != path.front());
    return path;
}

std::vector<Vec3> Border::MakeRound(const std::vector<Vec3>& vec, float radius) {
    std::vector<Vec3> rounded;
    for (std::size_t i = 0; i + 1 < vec.size(); ++i) {
        const Vec3 point = vec[i];
        const Vec3 back = glm::normalize(vec[i == 0 ? vec.size() - 2 : i - 1] - point);
        const Vec3 ahead = glm::normalize(vec[i + 1] - point);
        if (std::abs(glm::dot(back, ahead)) < 0.1f) {
            rounded.push_back(point + back * radius);
            rounded.push_back(point + (back + ahead) * radius * kCornerPull);
            rounded.push_back(point + ahead * radius);
        } else {
            rounded.push_back(point);
        }
    }
    if (!rounded.empty()) rounded.push_back(rounded.front());
    return rounded;
}

Mesh Border::CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY,
                            bool closed, LineOffset Loffset) {
    Mesh mesh;
    const int last = static_cast<int>(pos.size()) - 1;
    if (last < 1) return mesh;
    const std::vector<float> distances = TextureDistances(pos, uvScale);
    const Vec3 firstLeg = pos[1] - pos[0];
    const Vec3 lastLeg = pos[last] - pos[last - 1];

    Vec3 previousNormal = NormalOf(closed ? lastLeg : firstLeg);
    for (int i = 0; i <= last; ++i) {
        const Vec3 normal = NormalOf(i < last ? pos[i + 1] - pos[i] : closed ? firstLeg : lastLeg);
        const Vec3 mitre = glm::normalize(previousNormal + normal);
        if (Loffset == LineOffset::Centered) {
            // Longer in a bend, so that the strip keeps its width.
            const Vec3 half = mitre * lineWidth * 0.5f / glm::dot(mitre, normal);
            mesh.vertices.insert(mesh.vertices.end(), {pos[i] - half, pos[i] + half});
        } else {
            const Vec3 from = Loffset == LineOffset::Inner ? pos[i] - mitre * lineWidth : pos[i];
            mesh.vertices.insert(mesh.vertices.end(), {from, from + mitre * lineWidth});
        }
        mesh.uv.insert(mesh.uv.end(), {Vec2{distances[i], flipY ? 1 : 0}, Vec2{distances[i], flipY ? 0 : 1}});
        if (const int v = 2 * i; i < last) {
            mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
        }
        previousNormal = normal;
    }
    return mesh;
}

}  // namespace crumbtrail
