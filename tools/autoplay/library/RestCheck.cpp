/*
 * Searches the board at rest for the first broken rule and describes it in a text. `Watch` follows
 * the frames and, when a layout has just ended, notes the cells that already lie in a match, so
 * that `FindFault` does not report those as missed. `FindFault` goes from the turn as a whole to
 * each cell's flags, piece, panels and matches, and ends with the running counts of the special
 * pieces. Both read the one `MatchManager::Instance`, which must exist by then.
 */
#include "autoplay/library/RestCheck.h"

#include <fmt/core.h>

#include "engine/match/MatchManager.h"
#include "pieces/collectables/ChameleonItem.h"
#include "pieces/collectables/DonutItem.h"
#include "pieces/collectables/FoodItem.h"
#include "pieces/collectables/JellyBearItem.h"
#include "pieces/collectables/KeyItem.h"
#include "pieces/collectables/MysteryItem.h"
#include "pieces/collectables/SpiralItem.h"
#include "pieces/collectables/TimeBombItem.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail::autoplay {
namespace {

/// A match of nothing but jelly monsters, say, stands for good.
bool StandsInMatch(Board& cell) {
    return cell.IsMatchItemBrust() && cell.IsNowItemMatch() && !cell.FindMatchesAround(2).empty();
}

const char* RaisedFlag(const Board& cell) {
// The condition's own source text becomes the message, so renaming a member changes the report. A
// raised counter reads "m_PanelBrusting_Ctn != 0".
#define FLAG(condition) \
    if (cell.condition) return #condition;
    FLAG(m_ItemBrusting)
    FLAG(m_PanelBrusting)
    FLAG(m_PanelBrusting_Ctn != 0)
    FLAG(m_DropAnim)
    FLAG(m_MatchingCheck)
    FLAG(m_isMatchBrust)
    FLAG(m_NextItemType != ItemType::None)
    FLAG(m_ItemScoreDelay)
    FLAG(m_PanelScoreDelay)
    FLAG(CoveyerItem)
#undef FLAG
    return nullptr;
}

const char* PieceFault(const Board& cell) {
    constexpr float kTolerance = 0.01f;
    const Item* piece = cell.m_Item;
    // An empty cell is no fault, and this test must come before the piece is used.
    if (!piece) return nullptr;
    if (!piece->IsLive()) return "its piece is back in the pool";
    if (piece->m_Board != &cell) return "its piece belongs to another cell";
    // Only x and y are compared, so a piece may differ in depth.
    if (glm::distance(Vec2{piece->Object().Position()}, Vec2{cell.GetBoardPos()}) > kTolerance)
        return "its piece lies elsewhere";
    if (!piece->m_SpriteRender->IsLive()) return "its piece is hidden";
    // A belt carries its pieces on whatever a stage has put on it.
    if (!cell.IsPanelItemExist() && !cell.m_IsConveyerBeltBoard) return "its piece is inside a block";
    return nullptr;
}

const char* PanelFault(const Board& cell) {
    for (const Panel* panel : cell.m_ListPanel) {
        if (!panel->IsLive()) return "one of its panels is back in the pool";
        if (!panel->m_SpriteRender->IsLive()) return "one of its panels is hidden";
    }
    return nullptr;
}

template <typename Kind>
std::string CountFault(const char* name) {
    // The cast gives null for an empty cell as well as for another kind, so neither is counted.
    const int inPlay =
        static_cast<int>(std::ranges::count_if(MatchManager::Instance->m_ListBoard, [](const Board* cell) {
            return dynamic_cast<Kind*>(cell->m_Item) != nullptr;
        }));
    const int counted = Kind::m_Count;
    return inPlay == counted ? ""
                             : fmt::format("{} {} are counted, but {} are in play", counted, name, inPlay);
}

}  // namespace

void RestCheck::Watch() {
    const MatchManager& match = *MatchManager::Instance;
    const bool layingOut =
        match.m_MatchState == MatchState::PrepareGame || match.m_MatchState == MatchState::Shuffling;
    // The exchange must run on every call, as it also stores the new state. Only the step from
    // laying out to not laying out goes on, which happens once per layout.
    if (!std::exchange(m_WasLayingOut, layingOut) || layingOut) return;
    // Every cell's mark is written anew, so none survives from an earlier layout.
    for (Board* cell : match.m_ListBoard) m_MayStand[cell->Index()] = !cell->FindMatchesAround(2).empty();
}

std::string RestCheck::FindFault() const {
    const MatchManager& match = *MatchManager::Instance;
    // Comes first because flags and positions may rightly be unsettled while something still
    // moves.
    if (match.SpecialEffect || !match.IsSettled()) return "the turn came back while something was under way";
    for (Board* cell : match.m_ListBoard) {
        const auto at = [cell](std::string_view fault) {
            return fmt::format("cell {},{}: {}", cell->X, cell->Y, fault);
        };
        if (const char* flag = RaisedFlag(*cell)) return at(fmt::format("{} is left", flag));
        if (const char* fault = PieceFault(*cell)) return at(fault);
        if (const char* fault = PanelFault(*cell)) return at(fault);
        if (!m_MayStand[cell->Index()] && StandsInMatch(*cell)) return at("a match was missed");
    }
    // All eight texts are built before the loop starts, but only the first that is not empty is
    // returned.
    for (const std::string& fault :
         {CountFault<SpiralItem>("spirals"), CountFault<DonutItem>("donuts"),
          CountFault<TimeBombItem>("time bombs"), CountFault<MysteryItem>("mystery pieces"),
          CountFault<ChameleonItem>("chameleons"), CountFault<KeyItem>("keys"), CountFault<FoodItem>("foods"),
          CountFault<JellyBearItem>("jelly bears")}) {
        if (!fault.empty()) return fault;
    }
    return "";
}

}  // namespace crumbtrail::autoplay
