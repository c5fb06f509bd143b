// Makes the game's stages and keeps them honest. docs/stages.md tells how it is used.

#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "compose/library/Calibration.h"
#include "compose/library/ContactSheets.h"
#include "compose/library/Project.h"
#include "compose/library/Survey.h"
#include "compose/library/Workers.h"

namespace crumbtrail::compose {
namespace {

// Exit statuses: the first when a command ran but its result is incomplete or out of bounds, the
// second when an exception ended it.
constexpr int kFaultFound = 1;
constexpr int kRefused = 2;

struct Request {
    std::vector<int> stages = AllStageNumbers();
    // `hardware_concurrency` may return 0 when the number is unknown, hence the lower limit of 1.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    int plays = 60;
    bool redo = false;
    std::string folder;
};

/// Works out a line for each stage and puts it in the file, in place of the old one.
bool UpdateLines(const Request& request, const std::filesystem::path& file, const std::string& heading,
                 const std::function<std::string(int)>& work) {
    StageLines lines = RunForEach(request.stages, request.jobs, work);
    // Must be taken before the merge, which adds old lines and would hide the stages that failed.
    const bool complete = lines.size() == request.stages.size();
    // `merge` keeps the entry already present, so new lines win. Old ones survive for stages that
    // were not requested or that failed.
    lines.merge(ReadStageLines(file));
    WriteStageLines(file, heading, lines);
    return complete;
}

bool RecordSeeds(const Request& request) {
    // The seeds hold for the stage files as they are now, so they need recording again after a
    // stage changes.
    return UpdateLines(request, paths::kSeeds,
                       "Written by `compose seeds`: a stage, and a seed that clears it.",
                       [](int number) { return std::to_string(FindClearingSeed(number)); });
}

bool CalibrateAll(const Request& request) {
    // Built before the processes fork, so the children work on their own copies of the sources and
    // old tunings.
    const Composer composer(paths::kSources);
    const StageLines tunings = ReadStageLines(paths::kTuning);
    const bool complete = UpdateLines(
        request, paths::kTuning,
        "Written by `compose calibrate`: stage, variant, extra colours, goal %, side order, moves, three "
        "stars.",
        [&](int number) {
            // `redo` adds 1 to the variant when set: a stage tuned with variant 3 starts from 4.
            return Calibrate(composer, number, TuningOf(tunings, number).variant + request.redo).ToText();
        });
    // The order matters: the tunings are in their file before the stages are written, and the
    // seeds are sought by playing those written stages.
    WriteStages(request.stages);
    // `RecordSeeds` stands first so that it runs even if some stage failed to calibrate.
    return RecordSeeds(request) && complete;
}

bool Measure(const Request& request) {
    const StageLines lines = RunForEach(request.stages, request.jobs, [&request](int number) {
        const Tally tally = Survey(number, request.plays);
        // The order of these three numbers is the one in which they are read back into a `Tally`
        // below.
        return fmt::format("{} {} {}", tally.clears, tally.twoStars, tally.threeStars);
    });
    std::map<int, Tally> tallies;
    for (const auto& [number, words] : lines)
        tallies[number] = {request.plays, ToNumber(words[0]), ToNumber(words[1]), ToNumber(words[2])};
    fmt::print("{}", Report(tallies));
    const Words breaches = FindBreaches(tallies);
    for (const std::string& breach : breaches) fmt::print(stderr, "compose: {}\n", breach);
    // A stage whose plays failed has no line and is missing from the tallies, so the count is
    // checked as well as the breaches.
    return breaches.empty() && lines.size() == request.stages.size();
}

int Run(int argc, char** argv) {
    Request request;
    // Stays true for `write` and `sheets`, which report failure by throwing.
    bool sound = true;
    CLI::App app("Makes and measures Crumbtrail's stages.");
    app.require_subcommand(1);
    // Adds a command with the options that all commands share, and returns it so that a command
    // can chain options of its own.
    const auto add = [&](const char* name, const char* help, std::function<void()> run) {
        CLI::App* command = app.add_subcommand(name, help)->callback(std::move(run));
        // The empty description keeps the help from listing every stage number.
        command->add_option("stages", request.stages, "Stage numbers; all by default")
            ->check(CLI::IsMember(AllStageNumbers()).description(""));
        command->add_option("--jobs", request.jobs, "Processes that play at once")
            ->check(CLI::PositiveNumber);
        return command;
    };
    add("write", "Write the stage files, the world file and the tutorial",
        [&] { WriteStages(request.stages); });
    add("calibrate", "Set limits, goals and stars by playing; then write, and record seeds", [&] {
        sound = CalibrateAll(request);
    })->add_flag("--redo", request.redo, "Give each composed stage a new layout");
    add("seeds", "Record a seed that clears each stage, for the tests",
        [&] { sound = RecordSeeds(request); });
    add("measure", "Measure the clear rates, and fail if they are out of bounds",
        [&] { sound = Measure(request); })
        ->add_option("--plays", request.plays, "Plays of each stage")
        ->check(CLI::PositiveNumber);
    add("sheets", "Draw contact sheets of the opening boards",
        [&] { DrawContactSheets(request.stages, request.folder); })
        ->add_option("--to", request.folder, "The folder for the pictures")
        ->required();
    // The callbacks run in here, once the options have been stored in `request`, so both locals
    // they refer to are still alive. On bad arguments the macro returns CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    return sound ? 0 : kFaultFound;
}

}  // namespace
}  // namespace crumbtrail::compose

// Catches what the parent process throws; an exception in the work on one stage is already handled
// in its child.
int main(int argc, char** argv) try {
    return crumbtrail::compose::Run(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "compose: {}\n", error.what());
    return crumbtrail::compose::kRefused;
}
