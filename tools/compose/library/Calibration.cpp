#include "compose/library/Calibration.h"

#include <algorithm>
#include <cmath>

#include "autoplay/library/Play.h"
#include "foundation/common/DataError.h"
#include "foundation/save/MapParts.h"

namespace crumbtrail::compose {
namespace {

/// Far from the seeds that confirm the rates.
constexpr int kFirstSeed = 1'000'000;
constexpr int kProbePlays = 12;
constexpr int kLimitPlays = 80;
constexpr int kStarPlays = 60;
constexpr int kMostProbes = 40;
/// Shorter stages are over before they start, and longer ones drag.
constexpr int kShortStage = 14;
constexpr int kLongStage = 38;
constexpr int kLeastGoalPercent = 50;
constexpr int kMostGoalPercent = 300;
/// About how many pieces of one colour out of five a move collects.
constexpr int kPiecesPerMove = 3;
constexpr int kNeverCleared = kMostMoves + 10;

double TargetOf(const Composer& composer, int number) {
    // A stretch builds up to a hard stage, and a breather follows.
    constexpr double kWave[] = {-0.09, 0.12, 0.04, -0.02, -0.07, 0.10, 0.02, 0, -0.04, -0.06};
    constexpr double kSpecialLevelStep = 0.06;
    constexpr double kAfterOpening = 0.62;
    // Far enough above the lowest rate allowed that other seeds do not take a stage below it.
    constexpr double kHardest = 0.37;
    if (number <= kOpeningStages) return 0.97;
    // The opening lifts the first part's mean, so the rest of that part lies below it.
    const double mean = PartOf(number) == 0 ? kAfterOpening : TargetOfPart(PartOf(number));
    if (number > kSpecialStageBase) return mean + kSpecialLevelStep * (4 - number % 10);
    const bool isLesson = composer.Drawn().contains(number) && composer.Drawn().at(number).Has("teaches");
    return isLesson ? mean + 0.2 : std::max(mean + kWave[number % std::size(kWave)] - 0.02, kHardest);
}

template <typename Measure>
std::vector<int> PlayMany(const Stage& stage, int firstSeed, int plays, Measure measure) {
    std::vector<int> figures;
    for (int play = 0; play < plays; ++play) {
        autoplay::PlayOptions options;
        options.seed = firstSeed + play;
        const autoplay::PlayResult result = autoplay::PlayStage(stage, options);
        if (const std::optional<int> figure = measure(result)) figures.push_back(*figure);
    }
    std::ranges::sort(figures);
    return figures;
}

int Quantile(const std::vector<int>& sorted, double share) {
    return sorted[std::min(static_cast<std::size_t>(share * sorted.size()), sorted.size() - 1)];
}

/// The limit whose clear rate is nearest the target. One batch with the longest limit tells the rates of all.
int MovesNeeded(Stage stage, double target, int plays) {
    stage.limit_Move = kMostMoves;
    const std::vector<int> moves = PlayMany(stage, kFirstSeed, plays, [](const autoplay::PlayResult& result) {
        return result.outcome == autoplay::Outcome::Clear ? kMostMoves - result.movesLeft : kNeverCleared;
    });
    const auto miss = [&](int limit) {
        return std::abs(static_cast<double>(std::ranges::upper_bound(moves, limit) - moves.begin()) / plays -
                        target);
    };
    const int limit = Quantile(moves, target);
    return limit != kNeverCleared && miss(limit - 1) < miss(limit) ? limit - 1 : limit;
}

/// Brings the stage nearer to `wanted` moves by its goals, or else by its colours. False if neither can
/// change.
bool Adjust(Tuning& tuning, const Sketch& sketch, int needed, int wanted) {
    const int percent = std::clamp(tuning.goalPercent * wanted / needed, kLeastGoalPercent, kMostGoalPercent);
    if (HasCountedGoal(sketch) && percent != tuning.goalPercent) {
        tuning.goalPercent = percent;
        return true;
    }
    if (!HasCountedGoal(sketch) && needed < wanted && tuning.sideOrder == 0 && tuning.extraColors == 0) {
        tuning.sideOrder = kPiecesPerMove * wanted;
        return true;
    }
    if (sketch.Has("colors") || tuning.extraColors != 0) return false;
    tuning.extraColors = needed > wanted ? -1 : 1;
    tuning.goalPercent = 100;
    return true;
}

/// Any clear earns a star, half of them two and a fifth three.
std::array<int, 3> FindStars(const Stage& stage) {
    const std::vector<int> scores =
        PlayMany(stage, 2 * kFirstSeed, kStarPlays, [](const autoplay::PlayResult& result) {
            return result.outcome == autoplay::Outcome::Clear ? std::optional(result.score) : std::nullopt;
        });
    if (scores.empty()) throw DataError("it is never cleared");
    constexpr int kStep = 100;
    const auto rounded = [](int score) { return std::max((score + kStep / 2) / kStep, 1) * kStep; };
    const int one = rounded(scores.front() / 2);
    const int two = rounded(Quantile(scores, 0.5));
    return {one, two, std::max(rounded(Quantile(scores, 0.8)), two + kStep)};
}

}  // namespace

double TargetOfPart(int part) {
    return std::lerp(0.75, 0.40, static_cast<double>(part) / (kMapPartCount - 1));
}

int PartOf(int number) {
    if (number > kSpecialStageBase) return (number - kSpecialStageBase) / 10;
    int part = 0;
    while (number > StagesBeforePart(part + 1)) ++part;
    return part;
}

Tuning Calibrate(const Composer& composer, int number, int firstVariant) {
    const double target = TargetOf(composer, number);
    const bool isDrawn = composer.Drawn().contains(number);
    const int wanted = 18 + number * 7 % 11;  // So that the limits vary from stage to stage.
    Tuning tuning{.variant = firstVariant};
    for (int probe = 0; probe < kMostProbes; ++probe) {
        const Sketch sketch = composer.SketchOf(number, tuning.variant);
        const Stage stage = BuildStage(sketch, tuning);
        const auto isFair = [](int moves) { return moves >= kShortStage && moves <= kLongStage; };
        int needed = MovesNeeded(stage, target, kProbePlays);
        if (isDrawn || isFair(needed)) needed = MovesNeeded(stage, target, kLimitPlays);
        // The opening's goals stay as they are drawn, and its limits are kind to someone still learning.
        if (number <= kOpeningStages) {
            needed += needed / 4 + 2;
        } else if (!isFair(needed)) {
            if (Adjust(tuning, sketch, needed, wanted)) continue;
            if (!isDrawn) {
                tuning = {.variant = tuning.variant + 1};
                continue;
            }
        }
        if (needed > kMostMoves) break;
        tuning.moves = std::max(needed, kFewestMoves);
        tuning.stars = FindStars(BuildStage(sketch, tuning));
        return tuning;
    }
    throw DataError("no tuning makes it fair");
}

}  // namespace crumbtrail::compose
