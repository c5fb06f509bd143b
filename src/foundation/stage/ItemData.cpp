/*
 * Derives the row sums of the two weight tables from `List_Prob` and lists the members that their
 * JSON form carries. The sums are stored rather than worked out on demand, so `InitTotal` has to
 * run again after a weight changes.
 */
#include "foundation/stage/ItemData.h"

#include <numeric>

#include "foundation/json/Json.h"

namespace crumbtrail {
namespace {

// Indices into a `Row`, so each must stay below `kColumns` (21). Columns 5 to 15 and 19 are left
// out of the sum.
constexpr int kPieceOnlyColumns[] = {0, 1, 2, 3, 4, 16, 17, 18, 20};

template <typename Row>
std::vector<int> RowSums(const std::vector<Row>& rows) {
    std::vector<int> sums;
    sums.reserve(rows.size());
    for (const Row& row : rows) sums.push_back(std::accumulate(row.begin(), row.end(), 0));
    return sums;
}

}  // namespace

void MysteryData::InitTotal() {
    total = RowSums(List_Prob);
    // `emplace_back` below appends, so without this a second call would put its sums behind the
    // old ones.
    totalonlyItem.clear();
    for (const Row& row : List_Prob) {
        int& sum = totalonlyItem.emplace_back(0);
        for (const int column : kPieceOnlyColumns) sum += row[column];
    }
}

void S_TreeData::InitTotal() {
    total = RowSums(List_Prob);
}

JsonFields<MysteryData> MysteryData::Fields() {
    using Record = MysteryData;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(List_Prob),
        CRUMBTRAIL_FIELD(total),
        CRUMBTRAIL_FIELD(totalonlyItem),
    };
    return kFields;
}

JsonFields<S_TreeData> S_TreeData::Fields() {
    using Record = S_TreeData;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(List_Prob),
        CRUMBTRAIL_FIELD(total),
    };
    return kFields;
}

}  // namespace crumbtrail
