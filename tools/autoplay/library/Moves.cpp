/*
 * Finds the moves that a board accepts, and reads moves from text. `FindOffers` pairs each cell
 * with its right and lower neighbour, so a pair comes up once, and tries a swap on the live cells
 * to see what lines up. Full monsters add jumps, and a policy then chooses from the list.
 */
#include "autoplay/library/Moves.h"

#include <sstream>
#include <stdexcept>

#include "pieces/collectables/JellyMon.h"

namespace crumbtrail::autoplay {
namespace {

// The cell goes last because `LeftBehind` takes the last one for the centre of the match.
Board::List MatchAround(Board& cell) {
    Board::List cells = cell.FindMatchesAround(2);
    if (!cells.empty()) cells.push_back(&cell);
    return cells;
}

void AddDrag(Board& from, Board* to, std::vector<Offer>& offers) {
    if (!to || !from.IsNowItemSwitch() || !to->IsNowItemSwitch()) return;
    if (MatchManager::IsPossibleCombin(&from, to)) {
        offers.push_back({{from.Index(), to->Index(), Move::Kind::Combination}});
        // Both directions are offered, since the worth of a combination can depend on the cell
        // where it ends.
        offers.push_back({{to->Index(), from.Index(), Move::Kind::Combination}});
        return;
    }
    std::swap(from.m_Item, to->m_Item);
    Offer offer{{from.Index(), to->Index()}, MatchAround(*to), MatchAround(from)};
    // The cells belong to the running game, so the pieces must be back before anything else reads
    // the board.
    std::swap(from.m_Item, to->m_Item);
    if (!offer.atTo.empty() || !offer.atFrom.empty()) offers.push_back(std::move(offer));
}

/// A cage or a creator in front of a piece takes the tap instead.
bool CanBeTapped(const Board& cell) {
    return cell.m_Item && std::ranges::none_of(cell.m_ListPanel, [](const Panel* panel) {
               return Panel::DepthOf(panel->m_PanelType) < 0;
           });
}

void AddJumps(const Board& from, const Board::List& cells, std::vector<Offer>& offers) {
    if (!from.Holds(ItemType::JellyMon) || !CanBeTapped(from)) return;
    if (!static_cast<const JellyMon*>(from.m_Item)->m_IsFull()) return;
    // The target can lie anywhere on the board, not just next to the monster.
    for (const Board* to : cells) {
        if (!CanBeTapped(*to) || to->Holds(ItemType::JellyMon) || IsFood(to->m_Item->m_ItemType)) continue;
        offers.push_back({{from.Index(), to->Index(), Move::Kind::Jump}});
    }
}

}  // namespace

std::vector<Offer> FindOffers(const MatchManager& match) {
    std::vector<Offer> offers;
    for (Board* cell : match.m_ListBoard) {
        AddDrag(*cell, cell->Right(), offers);
        AddDrag(*cell, cell->Bottom(), offers);
        AddJumps(*cell, match.m_ListBoard, offers);
    }
    return offers;
}

Move ChooseAtRandom(const std::vector<Offer>& offers, RandomStream& random) {
    return offers[random.Int(0, static_cast<int>(offers.size()))].move;
}

std::vector<Move> ParseMoves(const std::string& text) {
    std::vector<Move> moves;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // A character that is no digit gives a number off the board, such as 49 for 'a', so the
        // range check turns it away too.
        const auto digit = [&word](int at) { return word[at] - '0'; };
        if (word.size() != 7 || word[1] != ',' || word[3] != '-' || word[5] != ',' ||
            !IsOnBoard(digit(0), digit(2)) || !IsOnBoard(digit(4), digit(6))) {
            throw std::invalid_argument('"' + word + "\" is no drag between two cells, such as 3,3-3,4");
        }
        moves.push_back({CellIndex(digit(0), digit(2)), CellIndex(digit(4), digit(6))});
    }
    return moves;
}

}  // namespace crumbtrail::autoplay
