#pragma once

#include "pieces/special/SpecialItem.h"

namespace crumbtrail {

/// A piece that clears a row or a column. It combines with a butterfly or another line.
class LineItem : public SpecialItem {
public:
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
};

class LineXItem : public LineItem {
public:
    void Brust(Action Complete, ItemType type) override;
};

class LineYItem : public LineItem {
public:
    void Brust(Action Complete, ItemType type) override;
};

/// Clears both diagonals. It combines with a butterfly, a line or another cross.
class LineCItem : public SpecialItem {
public:
    void Brust(Action Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    void MissionApply() override;
};

}  // namespace crumbtrail
