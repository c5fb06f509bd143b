#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "compose/library/Sketch.h"

namespace crumbtrail::compose {

/// The map's stages, then the special ones.
std::vector<int> AllStageNumbers();

/// Knows the hand-drawn stages, and makes up the others from the stock of shapes and motifs.
class Composer {
public:
    /// Throws a `DataError` for a fault in the sources.
    explicit Composer(const std::filesystem::path& sources);

    /// The same number and variant always give the same sketch. A hand-drawn stage has only one.
    Sketch SketchOf(int number, int variant) const;

    const std::map<int, Sketch>& Drawn() const { return m_Drawn; }

private:
    /// A named drawing: a motif, or a shape with the layers that belong to it.
    using Drawing = std::vector<Layer>;

    /// What a composed stage is about.
    struct Plan {
        std::vector<const Record*> ingredients;  ///< The lead first.
        Words goals;                             ///< The lead's.
    };

    void ReadStock(const std::filesystem::path& file);
    void PlanAll();
    Plan MakePlan(int number, const std::vector<MissionType>& avoided,
                  const std::map<const Record*, int>& lastUse) const;
    int ArrivalOf(const Record& ingredient) const;
    /// The ingredient that this stage gives the player a quiet look at, if any.
    const Record* PractisedOn(int number) const;

    std::map<int, Sketch> m_Drawn;
    std::vector<Record> m_Ingredients;
    std::map<std::string, int> m_Arrivals;
    std::map<std::string, std::vector<Drawing>> m_Stock;
    std::map<int, Plan> m_Plans;
};

/// The map stage whose ingredients and strength a stage has: itself, unless it is a special one.
int PlaceOnMap(int number);

}  // namespace crumbtrail::compose
