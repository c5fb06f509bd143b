#pragma once

#include <string>
#include <vector>

#include "engine/match/MatchManager.h"
#include "platform/core/RandomStream.h"

namespace crumbtrail::autoplay {

/// What a player does with a turn, between two cells given by index.
struct Move {
    enum class Kind {
        Swap,
        Combination,  ///< The same drag, between pieces that accept each other.
        Jump,         ///< A tap on a full jelly monster, and one on its target.
    };

    int from = 0, to = 0;
    Kind kind = Kind::Swap;
};

/// A move that the board would accept.
struct Offer {
    Move move;
    /// For a swap, what it lines up around `to` and around `from`, that cell last; one of them may be empty.
    Board::List atTo, atFrom;
};

/// Every move on a board at rest. It tries swaps out on the cells and puts them back.
std::vector<Offer> FindOffers(const MatchManager& match);

/// Picks one of the offers, of which there is at least one. It sees only what a player sees, and takes its
/// chances from `random`, never from the game's own numbers.
using Policy = Move (*)(const std::vector<Offer>& offers, RandomStream& random);
Move ChooseAtRandom(const std::vector<Offer>& offers, RandomStream& random);
Move ChooseForGoals(const std::vector<Offer>& offers, RandomStream& random);

/// Reads drags such as "3,3-3,4 5,1-6,1". Throws `std::invalid_argument` for anything else.
std::vector<Move> ParseMoves(const std::string& text);

}  // namespace crumbtrail::autoplay
