/*
 * Feeds a reader with damaged variants of valid inputs and keeps those that lead somewhere new.
 * Fuzz picks an input from the corpus, has the Mutator change it, runs the target and reduces the
 * outcome with KindOf; an outcome not met before puts the input into the corpus for further
 * changes. All random choices in the mutations come from one generator, so a short run repeats
 * exactly as long as the target's seeds and words stay the same.
 */
#include "support/Fuzz.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace crumbtrail {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr long kShortRunRounds = 1500;
constexpr std::size_t kLargestCorpus = 400;
constexpr std::size_t kLongestRun = 500;

// Changes inputs either as JSON values or as plain bytes. It keeps only a reference to the words,
// so the list must outlive it.
class Mutator {
public:
    Mutator(unsigned seed, const std::vector<std::string>& words) : m_Random(seed), m_Words(words) {}

    // Gives a number from 0 to bound - 1, and 0 for a bound of 0, which spares callers a check for
    // empty text.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : m_Random() % bound; }

    std::string Mutate(std::string input) {
        // With exceptions turned off, text that is not JSON gives a discarded value, which is not
        // structured and so goes the way of bytes.
        Json root = Json::parse(input, nullptr, false);
        const bool isTree = root.is_structured();
        // Four in five JSON inputs are changed by value, which keeps them well-formed and gets
        // them past the parser. The fifth is damaged as bytes to test the parser itself.
        const bool byValue = isTree && Below(5) != 0;
        for (std::size_t changes = 1 + Below(3); changes > 0; --changes) {
            byValue ? MutateTree(root) : MutateBytes(input);
        }
        return byValue ? root.dump() : input;
    }

private:
    std::string Word() { return m_Words.empty() ? "" : m_Words[Below(m_Words.size())]; }

    void MutateBytes(std::string& text) {
        // The position may be the very end of the text, where replace and insert append and erase
        // does nothing.
        const std::size_t at = Below(text.size() + 1);
        switch (Below(6)) {
            case 0: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
            case 1: text.erase(at, 1 + Below(16)); break;
            case 2: text.insert(at, text.substr(Below(text.size()), Below(64))); break;
            case 3: text.insert(at, Word()); break;
            // Long runs of one character, up to 499, make deep nesting, huge numbers or unfinished
            // strings and escapes.
            case 4: text.insert(at, Below(kLongestRun), "[{9\"\\"[Below(5)]); break;
            default: text.resize(at); break;
        }
    }

    static void Collect(Json& node, std::vector<Json*>& nodes) {
        nodes.push_back(&node);
        if (!node.is_structured()) return;
        for (Json& child : node) Collect(child, nodes);
    }

    // Values at the edges of what readers expect: empty ones, and numbers on and just beyond the
    // limits of 32 and 64 bits.
    Json OddValue() {
        static const Json kValues = Json::parse(
            R"([null, true, "", [], {}, 0.5, 1e300, -1, 2147483647, -2147483648, 2147483648,
                9223372036854775807, -9223372036854775808, 18446744073709551615])");
        return kValues[Below(kValues.size())];
    }

    void MutateTree(Json& root) {
        // Collected anew for each change, because a change can destroy nodes or move them in
        // memory. The list always holds the root, so it is never empty and the whole document can
        // be replaced.
        std::vector<Json*> nodes;
        Collect(root, nodes);
        Json& node = *nodes[Below(nodes.size())];
        const Json& other = *nodes[Below(nodes.size())];
        if (Below(8) == 0) {
            node = OddValue();
        } else if (node.type() == other.type() && Below(2) == 0) {
            // The other node may lie inside this one or around it, so it is copied before anything
            // is overwritten.
            node = Json(other);
        } else if (node.is_structured() && !node.empty()) {
            MutateChildren(node);
        } else if (node.is_string()) {
            MutateString(node);
        } else if (node.is_boolean()) {
            node = !node.get<bool>();
        } else {
            // Numbers and nulls end here, as do empty arrays and objects. The result is -2 to 9 or
            // -2 to 87, small enough to pass for a count, an index or an enum value.
            node = static_cast<int>(Below(Below(2) == 0 ? 12 : 90)) - 2;
        }
    }

    void MutateChildren(Json& node) {
        const auto child = [&] { return std::next(node.begin(), static_cast<long>(Below(node.size()))); };
        // An object can only lose a member. An array loses an element, repeats one at its end or,
        // in half of the cases, swaps two, which may be the same one.
        const std::size_t change = Below(node.is_array() ? 4 : 1);
        if (change == 0) {
            node.erase(child());
        } else if (change == 1) {
            node.push_back(Json(*child()));
        } else {
            child()->swap(*child());
        }
    }

    /// Some strings hold JSON text of their own.
    void MutateString(Json& node) {
        // Only an inner object is changed as a tree and written back as text. Any other string is
        // replaced by one of the words.
        Json inner = Json::parse(node.get<std::string>(), nullptr, false);
        if (inner.is_object()) MutateTree(inner);
        node = inner.is_object() ? inner.dump() : Word();
    }

    std::mt19937 m_Random;
    const std::vector<std::string>& m_Words;
};

/// The outcome without what varies from input to input.
std::string KindOf(const std::string& outcome) {
    std::string kind = outcome.substr(0, outcome.find('"'));
    std::erase_if(kind, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    return kind;
}

long EnvironmentNumber(const char* name, long fallback) {
    // Text that does not start with a number reads as 0, which for the seconds means a short run.
    const char* text = std::getenv(name);
    return text ? std::atol(text) : fallback;
}

}  // namespace

std::vector<std::string> Fuzz(const FuzzTarget& target) {
    const std::chrono::seconds duration(EnvironmentNumber("CRUMBTRAIL_FUZZ_SECONDS", 0));
    const bool isLong = duration.count() > 0;
    const auto seed =
        static_cast<unsigned>(EnvironmentNumber("CRUMBTRAIL_FUZZ_SEED", isLong ? std::random_device{}() : 1));
    const auto latest = std::filesystem::temp_directory_path() / fmt::format("crumbtrail-fuzz-{}", seed);
    if (isLong)
        fmt::print(stderr, "Fuzzing with seed {}; the latest input is in {}\n", seed, latest.string());

    Mutator mutator(seed, target.words);
    // The seeds stay at the front of the corpus, so limiting the choice to their count picks a
    // seed. The target needs at least one.
    std::vector<std::string> corpus = target.seeds;
    std::set<std::string> outcomes;
    const auto end = Clock::now() + duration;
    long round = 0;
    for (; isLong ? Clock::now() < end : round < kShortRunRounds; ++round) {
        // Half of the rounds start afresh, since most of the corpus is refused at its first fault.
        const std::size_t choices = round % 2 == 0 ? target.seeds.size() : corpus.size();
        const std::string input = mutator.Mutate(corpus[mutator.Below(choices)]);
        // The stream is a temporary that closes at the end of this statement, so the input is on
        // disk before the target runs and may crash.
        if (isLong) std::ofstream(latest, std::ios::binary) << input;
        const bool isNew = outcomes.insert(KindOf(target.run(input))).second;
        // Stops at the first failure, before the input could join the corpus. A long run then
        // leaves its file in place.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", round " << round << ", input: " << input;
            return {};
        }
        if (isNew && corpus.size() < kLargestCorpus) corpus.push_back(input);
    }
    if (isLong) {
        std::filesystem::remove(latest);
        fmt::print(stderr, "{} inputs, {} different outcomes\n", round, outcomes.size());
    }
    return {outcomes.begin(), outcomes.end()};
}

}  // namespace crumbtrail
