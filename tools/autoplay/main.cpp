/*
 * Turns the command line into a request, plays each stage it names as often as asked, and prints
 * one result line per play. A fault is reported on the standard error and remembered for the exit
 * code, but the remaining plays still run. Exceptions from parsing, loading or playing travel up
 * to `main`, which ends the run with a code of its own.
 */
#include <charconv>
#include <cstdio>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "autoplay/library/Play.h"
#include "autoplay/library/RandomStage.h"
#include "autoplay/library/Watchdog.h"
#include "foundation/stage/DataManager.h"

namespace crumbtrail::autoplay {
namespace {

// These exit codes must stay apart from `Watchdog::kHung`, which is 3.
constexpr int kFaultFound = 1;
constexpr int kRefused = 2;
/// Far longer than any play takes, even under the sanitizers on a busy machine.
constexpr double kLongestPlaySeconds = 10 * 60;

// An empty text means that the option was not given; `Run` picks the source of stages by it.
struct Request {
    std::string stages, generated, stageFile, moves, policy = "goal";
    int plays = 1;
    bool printStage = false;
    PlayOptions options;
};

/// "7" or "1-20".
std::pair<int, int> ParseRange(const std::string& text) {
    const char* const end = text.data() + text.size();
    int first = 0;
    std::from_chars_result read = std::from_chars(text.data(), end, first);
    // A lone number is a range of one: "7" gives 7 to 7.
    int last = first;
    // For "1-20" the first read stops at the dash and the second takes 20 up to the end. For "5-"
    // the second read finds no digits and sets an error, which is refused below.
    if (read.ptr != end && *read.ptr == '-') read = std::from_chars(read.ptr + 1, end, last);
    if (read.ec != std::errc{} || read.ptr != end || first < 1 || last < first) {
        throw std::invalid_argument(fmt::format("\"{}\" is no range of stages such as 1-20", text));
    }
    return {first, last};
}

/// False if a play went wrong.
bool PlayAll(const Stage& stage, int number, const Request& request, Watchdog& watchdog) {
    if (request.printStage) {
        fmt::print("{}\n", ToJson(stage));
        return true;
    }
    bool sound = true;
    // The copy lets the seed grow from play to play yet start afresh for each stage: seed 5 with
    // three plays gives 5, 6 and 7 on every stage.
    PlayOptions options = request.options;
    options.stageNumber = number;
    for (int play = 0; play < request.plays; ++play, ++options.seed) {
        watchdog.Start(fmt::format("autoplay: stage {}, seed {}, play {}", number, options.seed, play + 1));
        const PlayResult result = PlayStage(stage, options);
        // Loading and printing between plays do not count towards the limit.
        watchdog.Stop();
        fmt::print("{}\n", ToJsonLine(result));
        // Pushes each line out at once, since the watchdog's abrupt exit in a later play may not
        // flush it.
        std::fflush(stdout);
        if (result.fault.empty()) continue;
        // The seed is still that of this play, so passing it as `--seed` repeats the play on its
        // own.
        fmt::print(stderr, "autoplay: stage {}, seed {}, move {}: {}\n", number, options.seed,
                   result.movesMade, result.fault);
        sound = false;
    }
    return sound;
}

bool Run(const Request& request) {
    Watchdog watchdog(kLongestPlaySeconds);
    if (!request.stageFile.empty())
        return PlayAll(DataManager::LoadStageFile(request.stageFile), 0, request, watchdog);
    const bool generated = !request.generated.empty();
    const auto [first, last] = ParseRange(generated ? request.generated : request.stages);
    bool sound = true;
    // The wider counter can step past the largest `int`; with a range that ends there, an `int`
    // would overflow.
    for (std::int64_t at = first; at <= last; ++at) {
        const int number = static_cast<int>(at);
        // `&=` always evaluates the call, so the stages after a faulty one are still played.
        sound &= PlayAll(generated ? RandomStage(number) : DataManager::LoadStage(number), number, request,
                         watchdog);
    }
    return sound;
}

/// Nothing if only the help was asked for.
std::optional<Request> Parse(int argc, char** argv) {
    Request request;
    CLI::App parser("Plays stages without screens, and prints one JSON line for each play.", "autoplay");
    // Exactly one of the three sources must be given.
    CLI::App* what = parser.add_option_group("What to play")->require_option(1);
    what->add_option("--stages", request.stages, "The game's stages")->type_name("A-B");
    what->add_option("--stage-file", request.stageFile, "Any stage file; it is reported as stage 0")
        ->type_name("FILE");
    what->add_option("--generated", request.generated, "Made-up stages that mix every kind")
        ->type_name("A-B");
    parser.add_option("--plays", request.plays, "Plays of each stage")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    parser.add_option("--seed", request.options.seed, "Of a stage's first play; each further play adds 1");
    CLI::Option* policy = parser.add_option("--policy", request.policy, "How moves are chosen")
                              ->check(CLI::IsMember({"goal", "random"}));
    CLI::Option* moves =
        parser.add_option("--moves", request.moves, "Only these drags, as in \"3,3-3,4 5,1-6,1\"")
            ->excludes(policy);
    parser.add_flag("--uneven-frames", request.options.unevenFrames, "Frames of random length");
    parser.add_flag("--board", request.options.keepBoard, "Add the last board to each line");
    parser.add_flag("--print-stage", request.printStage, "Print each stage's file instead of playing it");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help arrives as an exception too; if it reached `main`, it would end as a refusal.
        fmt::print("{}", parser.help());
        return std::nullopt;
    }
    // Must follow the parsing, which fills in the text. The check on the option leaves "random" as
    // the only other value.
    request.options.policy = request.policy == "goal" ? ChooseForGoals : ChooseAtRandom;
    // Without `--moves` the script stays unset and the policy chooses the moves.
    if (*moves) request.options.script = ParseMoves(request.moves);
    return request;
}

}  // namespace
}  // namespace crumbtrail::autoplay

int main(int argc, char** argv) {
    using namespace crumbtrail::autoplay;
    try {
        const std::optional<Request> request = Parse(argc, argv);
        return !request || Run(*request) ? 0 : kFaultFound;
    } catch (const std::exception& error) {
        fmt::print(stderr, "autoplay: {}\n", error.what());
        return kRefused;
    }
}
