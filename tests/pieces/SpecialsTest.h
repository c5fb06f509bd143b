#pragma once

#include "engine/StageTest.h"
#include "foundation/pool/BaseRestore.h"

namespace crumbtrail {

/// A full board on which nothing matches and nothing is orange. Nothing refills.
inline Stage PatternStage() {
    Rows rows(kBoardSize);
    for (int cell = 0; cell < kCellCount; ++cell)
        rows[CellY(cell)] += "RYGBP"[(CellX(cell) + 2 * CellY(cell)) % 5];
    return StageOf(rows);
}

/// For tests of the special pieces, their abilities and their effects.
class SpecialsTest : public StageTest {
protected:
    /// From now on the pieces on the board do not fall, so an empty cell is one that was hit.
    void PinPieces() {
        for (Board* cell : Match().m_ListBoard) {
            if (!cell->m_Item) continue;
            m_Pinned.emplace_back(cell->m_Item, *cell->m_Item);
            cell->m_Item->Drop = false;
        }
    }

    /// Pieces are pooled, so this must come before another stage is played.
    void UnpinPieces() {
        for (const auto& [piece, info] : std::exchange(m_Pinned, {})) static_cast<ItemInfo&>(*piece) = info;
    }

    /// The names of the effects, and of the pieces outside any cell, that the pool has not got back.
    static std::vector<std::string> NotReturned() {
        std::vector<std::string> names;
        for (const BaseRestore* effect : Root().GetAllInChildren<BaseRestore>()) {
            const SceneObject& object = effect->Object();
            if (object.IsActive() && object.Name().ends_with("Effect")) names.push_back(object.Name());
        }
        for (const Item* piece : Root().GetAllInChildren<Item>()) {
            if (piece->Object().IsActive() && piece->m_Board->m_Item != piece)
                names.push_back(piece->Object().Name());
        }
        return names;
    }

    /// The errors logged, but for running out of voices, which a big turn does.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors = m_Errors;
        std::erase_if(errors, [](const std::string& line) { return line.starts_with("MaxSound"); });
        return errors;
    }

    /// Longer than any effect lasts.
    static constexpr float kEffectsOver = 3.1f;

private:
    std::vector<std::pair<Item*, ItemInfo>> m_Pinned;
};

}  // namespace crumbtrail
