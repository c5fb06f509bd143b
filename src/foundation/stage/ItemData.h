#pragma once

#include <array>
#include <vector>

#include "foundation/json/JsonField.h"

namespace crumbtrail {

/// The weights of what a mystery piece turns into, one row per `MysterySettingType`.
struct MysteryData {
    static constexpr int kRows = 10;
    static constexpr int kColumns = 21;
    using Row = std::array<int, kColumns>;

    std::vector<Row> List_Prob = std::vector<Row>(kRows);
    std::vector<int> total;          ///< Per row, the sum of its weights.
    std::vector<int> totalonlyItem;  ///< Per row, the sum over the results that leave a piece and no panel.

    void InitTotal();
    static JsonFields<MysteryData> Fields();
};

/// The weights of the piece that an item tree leaves, one row per `S_TreeSettingType`.
struct S_TreeData {
    static constexpr int kRows = 5;
    static constexpr int kColumns = 15;
    using Row = std::array<int, kColumns>;

    std::vector<Row> List_Prob = std::vector<Row>(kRows);
    std::vector<int> total;  ///< Per row, the sum of its weights.

    void InitTotal();
    static JsonFields<S_TreeData> Fields();
};

}  // namespace crumbtrail
