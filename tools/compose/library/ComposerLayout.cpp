// Laying a planned stage out: a shape, and motifs painted onto it.

#include <algorithm>
#include <bitset>

#include <fmt/core.h>

#include "compose/library/Brushes.h"
#include "compose/library/Composer.h"
#include "compose/library/Flow.h"
#include "foundation/common/DataError.h"
#include "platform/core/RandomStream.h"

namespace crumbtrail::compose {
namespace {

constexpr int kTriesPerShape = 12;
constexpr int kMostTries = 3000;
/// Each time that so many variants have failed calibration, the stage loses a twist.
constexpr int kVariantsPerTwist = 3;
/// A motif that loses more than this to holes and other things is no longer itself.
constexpr int kLeastPercentKept = 80;
constexpr int kStagesPerLayer = 45;
constexpr int kLeastElbowRoom = 16;
constexpr std::size_t kMostGoals = 3;

bool IsFloor(const std::string& brush) {
    return brush == "Wafer_floor" || brush == "Jam" || brush.starts_with("Stele");
}

bool IsFixture(const std::string& brush) {
    const auto panel = ParseEnum<PanelType>(brush);
    return brush == "JewelTree" || (panel && compose::IsFixture(*panel));
}

/// A board that is being painted, and what each of its cells has taken so far.
class Canvas {
public:
    explicit Canvas(std::vector<Layer> shape) : layers(std::move(shape)) {
        layers.front().name = "board";
        for (const int cell : layers.front().Cells()) m_Free[cell] = m_TakesFloor[cell] = true;
    }

    /// Paints what fits of the motif. False if that is too little.
    bool Paint(const std::string& brush, const std::string& family, Layer motif) {
        motif.name = brush;
        if (family == "crown") motif = OnTopTiles(motif);
        const std::vector<int> cells = motif.Cells();
        for (const int cell : cells) {
            // A block on a column's top tile would starve it.
            const bool fits = IsFloor(brush)
                                  ? m_TakesFloor[cell]
                                  : m_Free[cell] && (family == "crown" || cell != TopTile(CellX(cell)));
            if (!fits) motif.marks[cell] = kBlank;
        }
        const bool mayBeCut = family == "floor" || family == "heap";
        if (motif.Cells().size() * 100 < cells.size() * (mayBeCut ? kLeastPercentKept : 100)) return false;
        for (const int cell : motif.Cells()) {
            if (!IsFloor(brush)) m_Free[cell] = false;
            if (IsFixture(brush)) m_TakesFloor[cell] = false;
        }
        layers.push_back(std::move(motif));
        return true;
    }

    /// Turns the board so that its pieces travel the way of the arrow.
    void Turn(char arrow) {
        for (Layer& layer : layers) {
            const Layer upright = layer;
            for (int cell = 0; cell < kCellCount; ++cell) {
                const int across = CellX(cell);
                const int along = arrow == '>' ? CellY(cell) : kBoardSize - 1 - CellY(cell);
                layer.marks[arrow == '^' ? CellIndex(across, along) : CellIndex(along, across)] =
                    upright.marks[cell];
            }
        }
        layers.emplace_back("Fall").marks.fill(arrow);
    }

    std::vector<Layer> layers;

private:
    int TopTile(int x) const {
        int y = 0;
        while (y < kBoardSize - 1 && !layers.front().Has(x, y)) ++y;
        return CellIndex(x, y);
    }

    Layer OnTopTiles(const Layer& columns) const {
        Layer crown(columns.name);
        for (const int cell : columns.Cells()) crown.marks[TopTile(CellX(cell))] = columns.marks[cell];
        return crown;
    }

    std::bitset<kCellCount> m_Free, m_TakesFloor;
};

/// The number of two-by-two patches of pieces that can be swapped and matched at the start.
int ElbowRoom(const Stage& stage) {
    const auto isLoose = [&stage](int x, int y) {
        const int cell = CellIndex(x, y);
        const Pannels& panels = stage.panels[cell];
        return stage.colors[cell] != ColorType::None && !panels.Find(PanelType::Lolly_Cage) &&
               !panels.Find(PanelType::Ice_Cage) && !panels.Find(PanelType::Bottle_Cage);
    };
    int patches = 0;
    for (int y = 1; y < kBoardSize; ++y) {
        for (int x = 1; x < kBoardSize; ++x)
            patches += isLoose(x, y) && isLoose(x - 1, y) && isLoose(x, y - 1) && isLoose(x - 1, y - 1);
    }
    return patches;
}

bool IsSound(const Sketch& sketch) {
    try {
        return ElbowRoom(BuildStage(sketch, {})) >= kLeastElbowRoom;
    } catch (const DataError&) {
        return false;
    }
}

Words ShuffledPalette(RandomStream& random) {
    Words line = Split("palette 1 2 3 4 5 6");
    for (int last = kColorCount; last > 1; --last) std::swap(line[last], line[random.Int(1, last + 1)]);
    return line;
}

Layer Thinned(Layer motif, int mostLayers) {
    for (const int cell : motif.Cells())
        motif.marks[cell] = std::min(motif.marks[cell], static_cast<char>('0' + mostLayers));
    return motif;
}

/// Everything of a sketch but its layers.
Sketch Outline(int number, Words goals, const std::vector<const Record*>& ingredients, RandomStream& random) {
    Sketch sketch;
    const bool isForPoints = TypeOfGoal(goals.front()) == MissionType::Score;
    for (const Record* ingredient : ingredients) {
        std::ranges::copy_if(ingredient->lines, std::back_inserter(sketch.lines),
                             [](const Words& line) { return line.front() != "goals"; });
        const bool isTwistWithGoal = ingredient != ingredients.front() && ingredient->Has("goals");
        if (isTwistWithGoal && !isForPoints && goals.size() < kMostGoals && random.Int(0, 3) > 0)
            goals.push_back(ingredient->First("goals").at(0));
    }
    goals.insert(goals.begin(), "goals");
    sketch.lines.insert(sketch.lines.end(),
                        {{"stage", std::to_string(number)}, goals, ShuffledPalette(random)});
    return sketch;
}

}  // namespace

Sketch Composer::SketchOf(int number, int variant) const {
    if (m_Drawn.contains(number)) return m_Drawn.at(number);
    RandomStream random(std::uint64_t{1000} * number + variant);
    const Plan& plan = m_Plans.at(number);
    std::vector<const Record*> ingredients = plan.ingredients;
    ingredients.resize(std::max<int>(ingredients.size() - variant / kVariantsPerTwist, 1));
    Sketch sketch = Outline(number, plan.goals, ingredients, random);
    std::ranges::sort(ingredients);  // Into the order of their file.

    const auto paintAll = [&](Canvas& canvas) {
        for (const Record* ingredient : ingredients) {
            const int layers = 2 + (PlaceOnMap(number) - ArrivalOf(*ingredient)) / kStagesPerLayer;
            for (const Words& paint : ingredient->All("paint")) {
                const std::vector<Drawing>& motifs = m_Stock.at(paint.at(1));
                Layer motif = motifs[random.Int(0, static_cast<int>(motifs.size()))].front();
                if (paint.size() > 2) motif = Thinned(motif, std::min(layers, ToNumber(paint[2])));
                if (!canvas.Paint(paint[0], paint[1], motif)) return false;
            }
        }
        return true;
    };
    // Stepping through the stock keeps a shape from coming back before the others have had their turn.
    constexpr int kShapeStride = 23;
    const std::vector<Drawing>& shapes =
        m_Stock.at(sketch.Has("shapes") ? sketch.First("shapes").at(0) : "shape");
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        Canvas canvas(shapes[(number * kShapeStride + variant + attempt / kTriesPerShape) % shapes.size()]);
        if (!paintAll(canvas)) continue;
        if (sketch.Has("falls")) canvas.Turn(sketch.First("falls").at(0).front());
        sketch.layers = std::move(canvas.layers);
        if (IsSound(sketch)) return sketch;
    }
    throw DataError(fmt::format("stage {}: its ingredients fit on no shape", number));
}

}  // namespace crumbtrail::compose
