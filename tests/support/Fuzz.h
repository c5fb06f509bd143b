#pragma once

#include <functional>
#include <string>
#include <vector>

namespace crumbtrail {

/// Something that reads untrusted text.
struct FuzzTarget {
    /// Valid inputs to start from. Those that are JSON are also changed value by value.
    std::vector<std::string> seeds;
    /// Strings that mean something to the reader, such as member names.
    std::vector<std::string> words;
    /// Reads one input, checks the result with the usual test macros and names the outcome ("accepted", or
    /// the error message). An input with a new outcome, digits and quotations aside, is changed further.
    std::function<std::string(const std::string& input)> run;
};

/// Feeds the target changed seeds until the test fails, and returns the different outcomes met.
///
/// Normally that is a short run, the same every time. With CRUMBTRAIL_FUZZ_SECONDS set it lasts that long, on
/// CRUMBTRAIL_FUZZ_SEED or a fresh seed, and keeps the latest input in a file in case it crashes.
std::vector<std::string> Fuzz(const FuzzTarget& target);

}  // namespace crumbtrail
