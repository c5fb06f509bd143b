#pragma once

#include "foundation/json/JsonField.h"

namespace crumbtrail {

/// What is saved about one stage.
struct SSD {
    int BestScore = 0;
    int BestStartCnt = 0;  ///< The most stars, 0 to 3.
    int FailCount = 0;     ///< Failures since the last clear.
    int TotalPlayCnt = 0;
    int TotalClearCnt = 0;
    int TotalFailCnt = 0;

    static JsonFields<SSD> Fields();
};

}  // namespace crumbtrail
