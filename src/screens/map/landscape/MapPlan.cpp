/*
 * Reads the plan of a map part from its JSON resource. Load fetches the text and hands it to
 * FromJson, for which the Fields tables name the members of the three record types, nested as
 * MapPlan, ScatterRule and Scenery.
 */
#include "screens/map/landscape/MapPlan.h"

#include <fmt/core.h>

#include "foundation/json/Json.h"
#include "platform/system/Resources.h"

namespace crumbtrail {

JsonFields<Scenery> Scenery::Fields() {
    using Record = Scenery;
    // The field "on" is a list of Scenery again, so pictures can be nested to any depth. A new
    // member needs an entry here to be read.
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(picture), CRUMBTRAIL_FIELD(motion), CRUMBTRAIL_FIELD(flat),
        CRUMBTRAIL_FIELD(x),       CRUMBTRAIL_FIELD(y),      CRUMBTRAIL_FIELD(on),
    };
    return kFields;
}

JsonFields<ScatterRule> ScatterRule::Fields() {
    using Record = ScatterRule;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(scenery), CRUMBTRAIL_FIELD(perScreen), CRUMBTRAIL_FIELD(smallest),
        CRUMBTRAIL_FIELD(largest), CRUMBTRAIL_FIELD(underlay),
    };
    return kFields;
}

JsonFields<MapPlan> MapPlan::Fields() {
    using Record = MapPlan;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(height), CRUMBTRAIL_FIELD(ground),  CRUMBTRAIL_FIELD(road), CRUMBTRAIL_FIELD(border),
        CRUMBTRAIL_FIELD(clouds), CRUMBTRAIL_FIELD(scatter), CRUMBTRAIL_FIELD(path),
    };
    return kFields;
}

MapPlan MapPlan::Load(int part) {
    // Parts count from 0 but the resources from 1, so part 0 loads Data/Map/Part1.
    const std::string name = fmt::format("Data/Map/Part{}", part + 1);
    const auto text = Resources::LoadText(name);
    if (!text) throw DataError(name + " is missing");
    return FromJson<MapPlan>(*text);
}

}  // namespace crumbtrail
