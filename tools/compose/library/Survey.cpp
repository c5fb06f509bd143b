/*
 * Measures stages by automatic play and judges the results. `Survey` and `FindClearingSeed` load a
 * stage once and play it with seeds counted up from 1, through a `Play` that turns a fault into an
 * exception. `Report` and `FindBreaches` play nothing: they take finished tallies by stage number
 * and pool them into `Group`s, one for a range of stages. Both use `GroupOfPart`, so the table and
 * the verdicts agree on what belongs to a map part.
 */
#include "compose/library/Survey.h"

#include <cmath>

#include <fmt/core.h>

#include "autoplay/library/Play.h"
#include "compose/library/Calibration.h"
#include "foundation/save/MapParts.h"
#include "foundation/stage/DataManager.h"

namespace crumbtrail::compose {
namespace {

// Least clear rates for a single stage: the first for numbers up to `kOpeningStages`, the second
// for the others.
constexpr double kLeastOpeningRate = 0.80;
constexpr double kLeastRate = 0.15;
// Aims for a whole map part, taken as shares of the clears and not of the plays.
constexpr double kTwoStarShare = 0.5;
constexpr double kThreeStarShare = 0.2;
/// How far a mean may lie from its aim.
constexpr double kTolerance = 0.07;
constexpr int kMostSeeds = 200;

double Share(int part, int whole) {
    // With no plays or no clears the share counts as 0, which avoids a division by zero.
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

/// The tallies of a run of stages together.
struct Group : Tally {
    // Both `first` and `last` are included. Numbers without a tally are passed over, so `stages`
    // tells how many were really played.
    Group(const std::map<int, Tally>& all, int first, int last) {
        for (const auto& [number, tally] : all) {
            if (number < first || number > last) continue;
            ++stages;
            plays += tally.plays;
            clears += tally.clears;
            twoStars += tally.twoStars;
            threeStars += tally.threeStars;
            // Kept stage by stage, because the pooled rate can hide a hard one: 50 and 10 clears
            // in 60 plays each pool to 50%, while the lowest rate is 17%.
            lowestRate = std::min(lowestRate, Share(tally.clears, tally.plays));
        }
    }

    int stages = 0;
    double lowestRate = 1;
};

Group GroupOfPart(const std::map<int, Tally>& stages, int part) {
    return {stages, StagesBeforePart(part) + 1, StagesBeforePart(part + 1)};
}

std::string Row(const std::string& name, const Group& group) {
    // A range with no played stages adds no row to the table.
    if (group.stages == 0) return {};
    return fmt::format("{:<8} {:>6} {:>7.0f}% {:>6.0f}% {:>8.0f}% {:>7.0f}%\n", name, group.stages,
                       100 * Share(group.clears, group.plays), 100 * group.lowestRate,
                       100 * Share(group.twoStars, group.clears),
                       100 * Share(group.threeStars, group.clears));
}

autoplay::PlayResult Play(const Stage& stage, int number, int seed) {
    autoplay::PlayOptions options;
    options.stageNumber = number;
    options.seed = seed;
    autoplay::PlayResult result = autoplay::PlayStage(stage, options);
    if (!result.fault.empty()) throw DataError(fmt::format("seed {}: {}", seed, result.fault));
    return result;
}

}  // namespace

Tally Survey(int number, int plays) {
    const Stage stage = DataManager::LoadStage(number);
    Tally tally{.plays = plays};
    for (int seed = 1; seed <= plays; ++seed) {
        const autoplay::PlayResult result = Play(stage, number, seed);
        // Stars count for cleared plays only, whatever the score of the others.
        if (result.outcome != autoplay::Outcome::Clear) continue;
        ++tally.clears;
        tally.twoStars += result.score >= stage.scoreStar2;
        tally.threeStars += result.score >= stage.scoreStar3;
    }
    return tally;
}

int FindClearingSeed(int number) {
    const Stage stage = DataManager::LoadStage(number);
    for (int seed = 1; seed <= kMostSeeds; ++seed) {
        if (Play(stage, number, seed).outcome == autoplay::Outcome::Clear) return seed;
    }
    // Reached after `kMostSeeds` plays without a clear.
    throw DataError("no seed clears it");
}

std::string Report(const std::map<int, Tally>& stages) {
    std::string table = "         stages  cleared  lowest  2+ stars  3 stars\n";
    table += Row("opening", {stages, 1, kOpeningStages});
    for (int part = 0; part < kMapPartCount; ++part)
        table += Row(fmt::format("map {}", part + 1), GroupOfPart(stages, part));
    return table + Row("special", {stages, kSpecialStageBase, 2 * kSpecialStageBase});
}

std::vector<std::string> FindBreaches(const std::map<int, Tally>& stages) {
    std::vector<std::string> breaches;
    for (const auto& [number, tally] : stages) {
        // With 60 plays, an opening stage passes at 48 clears and is reported at 47; a later one
        // passes at 9 and is reported at 8.
        if (Share(tally.clears, tally.plays) < (number <= kOpeningStages ? kLeastOpeningRate : kLeastRate))
            breaches.push_back(
                fmt::format("stage {} is cleared in {} of {} plays", number, tally.clears, tally.plays));
    }
    for (int part = 0; part < kMapPartCount; ++part) {
        const Group group = GroupOfPart(stages, part);
        const auto expect = [&](const char* what, double share, double aim) {
            // The mean of a half-played part says little, so the count must match the part's full
            // size. A two-star share of 0.44 then passes, since it lies 0.06 from 0.5, and 0.42
            // does not.
            if (group.stages == kMapPartSizes[part] && std::abs(share - aim) > kTolerance)
                breaches.push_back(fmt::format("map {}: {:.0f}% {}, not about {:.0f}%", part + 1, 100 * share,
                                               what, 100 * aim));
        };
        expect("are clears", Share(group.clears, group.plays), TargetOfPart(part));
        expect("earn two stars", Share(group.twoStars, group.clears), kTwoStarShare);
        expect("earn three stars", Share(group.threeStars, group.clears), kThreeStarShare);
    }
    return breaches;
}

}  // namespace crumbtrail::compose
