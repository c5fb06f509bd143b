#pragma once

#include "compose/library/Composer.h"

namespace crumbtrail::compose {

inline constexpr int kFewestMoves = 12;
inline constexpr int kMostMoves = 50;
/// The stages that nearly everyone should clear at the first try.
inline constexpr int kOpeningStages = 20;

/// The mean clear rate that a part of the map aims at.
double TargetOfPart(int part);
int PartOf(int number);

/// Plays the stage over and over to find a variant, goals, a move limit and stars that make it as hard as
/// its place asks. It starts from `firstVariant`. Throws a `DataError` if nothing will do.
Tuning Calibrate(const Composer& composer, int number, int firstVariant);

}  // namespace crumbtrail::compose
