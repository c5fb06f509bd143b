/*
 * Lists the one member of `WorldData` that its JSON form carries, the map of mission types.
 */
#include "foundation/stage/WorldData.h"

#include "foundation/json/Json.h"

namespace crumbtrail {

JsonFields<WorldData> WorldData::Fields() {
    using Record = WorldData;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(m_DicMissionType),
    };
    return kFields;
}

}  // namespace crumbtrail
