// New pieces: at the head of a chain, and below creators.

#include "engine/board/Board.h"
#include "engine/missions/MissionManager.h"
#include "pieces/ItemManager.h"

namespace crumbtrail {
namespace {

/// Stands for whichever food the missions ask for.
constexpr ItemType kFood = ItemType::Misson_Food1;

/// Makes a falling piece of that kind if its spawn rule allows one now.
bool TrySpawn(Board& cell, ItemType type, bool istop) {
    // In each rule case the && asks the rule first and makes a piece only if it agrees. A refusal
    // leaves the cell untouched, so Spawn can try the next kind.
    ItemManager& rules = *ItemManager::Instance;
    const auto make = [&cell, type](ColorType color) {
        return cell.GenItem(type, color, 0, true) != nullptr;
    };
    switch (type) {
        case kFood: return MissionManager::Instance->CreatFoodItem(cell, istop);
        case ItemType::Spiral: return rules.IsCreateSpiral(cell, istop) && make(ColorType::None);
        case ItemType::Donut: return rules.IsCreateDonut(cell) && make(ColorType::None);
        case ItemType::TimeBomb: return rules.IsCreateTimeBomb(cell, istop) && make(ColorType::Rnd);
        case ItemType::Mystery: return rules.IsCreateMystery(cell) && make(ColorType::Rnd);
        case ItemType::Chameleon: return rules.IsCreateChameleon(cell) && make(ColorType::Rnd);
        case ItemType::Key: return rules.IsCreateKey(cell, istop) && make(ColorType::Rnd);
        // Kinds without a rule here are refused, and Spawn passes over them.
        default: return false;
    }
}

/// The first of `kinds` that is allowed, or else a plain piece.
void Spawn(Board& cell, std::initializer_list<ItemType> kinds, bool istop) {
    // The order of the list is the priority, since the first kind allowed ends the search. An
    // empty list goes straight to a plain piece.
    for (const ItemType type : kinds) {
        if (TrySpawn(cell, type, istop)) return;
    }
    cell.GenItem(ItemType::Normal, ColorType::Rnd, 0, true);
}

}  // namespace

// Also serves cells next to a Creator_Empty, so these too get a piece only where the stage lets
// this column and row spawn.
bool Board::TopSpawnItem() {
    using enum ItemType;
    if (!m_CSD->defaultSpawnLine[X] || !m_CSD->IsSpawnRow(Y)) return false;
    if (isTutorialSeed && !List_Seed->empty()) {
        GenItem(Normal, List_Seed->front(), 0, true);
        List_Seed->erase(List_Seed->begin());
        // Seed colours are used up from the front. With two left, the first spawn keeps the flag
        // and the second clears it, after which pieces follow the usual rules.
        isTutorialSeed = !List_Seed->empty();
    } else {
        Spawn(*this, {kFood, Spiral, Donut, TimeBomb, Mystery, Chameleon, Key}, true);
    }
    ItemDropAnim(true, false);
    return true;
}

// Fills this cell from the cell that feeds it, and returns false if nothing came. The warp test
// comes first and always returns, so a warp exit never uses a creator.
bool Board::CreatorSpawnItem(Board& top) {
    if (m_IsWarpOutBoard) {
        if (!top.IsNowItemDrop()) return false;
        // The piece is made here while the one in the source cell still exists; only then is that
        // one removed.
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top.m_IsCreatorEmpty) return TopSpawnItem();
    if (!top.m_Creator) return false;
    // This cannot fail, because Spawn falls back on a plain piece.
    SpawnFromCreator(top.m_Creator->m_PanelType);
    top.m_Creator->AddAction();
    ItemDropAnim(true, false);
    return true;
}

// Creators with two kinds try them in the order listed: Creator_Key_Food asks for a key, then for
// food. Other types give plain pieces.
void Board::SpawnFromCreator(PanelType creator) {
    using enum ItemType;
    switch (creator) {
        case PanelType::Creator_Food: return Spawn(*this, {kFood}, false);
        case PanelType::Creator_Sprial: return Spawn(*this, {Spiral}, false);
        case PanelType::Creator_TimeBomb: return Spawn(*this, {TimeBomb}, false);
        case PanelType::Creator_Food_Sprial: return Spawn(*this, {kFood, Spiral}, false);
        case PanelType::Creator_Food_TimeBomb: return Spawn(*this, {kFood, TimeBomb}, false);
        case PanelType::Creator_Sprial_TimeBomb: return Spawn(*this, {Spiral, TimeBomb}, false);
        case PanelType::Creator_Key: return Spawn(*this, {Key}, false);
        case PanelType::Creator_Key_Food: return Spawn(*this, {Key, kFood}, false);
        case PanelType::Creator_Key_TimeBomb: return Spawn(*this, {Key, TimeBomb}, false);
        default: return Spawn(*this, {}, false);
    }
}

// The side cell may be null. Only a Creator_Empty feeds sideways; a creator with m_Creator set
// does not.
bool Board::CreatorSpawnItem_Side(const Board* side) {
    return side && side->m_IsCreatorEmpty && TopSpawnItem();
}

}  // namespace crumbtrail
