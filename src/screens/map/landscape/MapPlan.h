#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/json/JsonField.h"

namespace crumbtrail {

/// A picture of the landscape, with those that stand or swim on it.
struct Scenery {
    std::string picture;
    std::string motion;  ///< One of the names in SceneryMotions.cpp; empty for a still picture.
    bool flat = false;   ///< It lies on the ground, placed by its centre; otherwise it stands on its foot.
    float x = 0, y = 0;  ///< From the scenery that it is on.
    std::vector<Scenery> on;

    static JsonFields<Scenery> Fields();
};

/// How one kind of scenery is strewn beside the road.
struct ScatterRule {
    Scenery scenery;
    float perScreen = 0;  ///< As far as there is room.
    float smallest = 1, largest = 1;
    bool underlay = false;  ///< A tint of the ground: it takes no room and may run under the road.

    static JsonFields<ScatterRule> Fields();
};

/// One part of the world map, as Data/Map/ holds it. Lengths are in map units from the middle of its lower
/// edge.
struct MapPlan {
    float height = 0;
    std::string ground;  ///< The picture that is stretched over the part.
    std::string road;    ///< A piece of road that runs upwards.
    std::string border;  ///< The picture on the lower edge; may be empty.
    bool clouds = false;
    std::vector<ScatterRule> scatter;  ///< Earlier rules get their room first.
    /// x, y and z of the road's points, rising in y. Those with z = 0 are stages; the last is the next part's
    /// first.
    std::vector<std::array<float, 3>> path;

    /// The plan of `part`, from 0. Throws a `DataError`.
    static MapPlan Load(int part);
    static JsonFields<MapPlan> Fields();
};

}  // namespace crumbtrail
