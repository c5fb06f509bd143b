/*
 * Turns the program's arguments into a `CommandLine` with CLI11, which writes into the fields of
 * `line` through the references bound to each option, so an option left out keeps its field's
 * default.
 */
#include "app/CommandLine.h"

#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/system/FatalError.h"

namespace crumbtrail {

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    CLI::App parser("Crumbtrail, a match-three puzzle game on a food truck's road.", "crumbtrail");
    // The upper limit only completes the range; the empty description keeps it out of the help
    // text.
    const auto atLeast = [](int least) {
        return CLI::Range(least, std::numeric_limits<int>::max()).description("");
    };
    parser
        .add_option("--data-dir", line.dataFolder, "Where saves are kept (default $XDG_DATA_HOME/crumbtrail)")
        ->type_name("DIR");
    parser.add_option("--settings", line.settingsFile, "A JSON file that overrides some settings")
        ->type_name("FILE");
    CLI::Option* editor = parser.add_flag("--editor", line.editor, "Open the stage editor");
    parser.add_option("--stage", line.stage, "The stage to edit")
        ->type_name("N")
        ->check(atLeast(1))
        ->needs(editor);
    parser.add_option("--set", line.set, "The stage set to edit")
        ->type_name("K")
        ->check(atLeast(0))
        ->needs(editor);
    // `CallForHelp` is itself a `ParseError`, so it has to be caught first, or a request for help
    // would end as an error.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError(fmt::format("{} (see --help)", error.what()));
    }
    return line;
}

}  // namespace crumbtrail
