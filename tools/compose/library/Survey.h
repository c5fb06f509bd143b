#pragma once

#include <map>
#include <string>
#include <vector>

namespace crumbtrail::compose {

/// How a number of plays of one stage, or of several, went.
struct Tally {
    int plays = 0;
    int clears = 0;
    int twoStars = 0;  ///< Or more.
    int threeStars = 0;
};

/// Plays the stage's file with the seeds from 1 on. Throws a `DataError` if a play goes wrong.
Tally Survey(int number, int plays);

/// The first seed on which the stage's file is cleared. Throws a `DataError` if none is found.
int FindClearingSeed(int number);

/// A table of the rates by map part.
std::string Report(const std::map<int, Tally>& stages);

/// What is out of bounds, a line each. Means are judged only where all their stages were played.
std::vector<std::string> FindBreaches(const std::map<int, Tally>& stages);

}  // namespace crumbtrail::compose
