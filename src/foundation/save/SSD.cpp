/*
 * Gives the JSON code a constant table of one stage's record; a field added to the struct must be
 * added here to be saved.
 */
#include "foundation/save/SSD.h"

#include "foundation/json/Json.h"

namespace crumbtrail {

JsonFields<SSD> SSD::Fields() {
    using Record = SSD;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(BestScore),    CRUMBTRAIL_FIELD(BestStartCnt),  CRUMBTRAIL_FIELD(FailCount),
        CRUMBTRAIL_FIELD(TotalPlayCnt), CRUMBTRAIL_FIELD(TotalClearCnt), CRUMBTRAIL_FIELD(TotalFailCnt),
    };
    return kFields;
}

}  // namespace crumbtrail
