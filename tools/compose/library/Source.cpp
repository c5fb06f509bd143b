/*
 * Parses the paragraphs of a source text into records and answers lookups on them. `ReadRecords`
 * splits a line into words, stores key lines in the current record and passes the rows after a
 * `draw` line to `DrawRow`, one word for each layer. The lookups search `lines` and `layers`
 * afresh on each call. They rely on no stored line being empty, which `ReadRecords` ensures.
 */
#include "compose/library/Source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

#include "foundation/common/DataError.h"
#include "foundation/common/ParseInteger.h"

namespace crumbtrail::compose {
namespace {

constexpr int kHalfWidth = kBoardSize / 2 + 1;
/// A mirrored portal pairs up by a letter of its own, from the second half of the alphabet.
constexpr int kMirroredPortal = 13;

// In the layer named `Warp` the mark 'A' becomes 'N' on the other side. Elsewhere a mark other
// than the two angle brackets is copied as it is.
char Mirrored(const Layer& layer, char mark) {
    if (mark == '<') return '>';
    if (mark == '>') return '<';
    return layer.name == "Warp" && mark != kBlank ? static_cast<char>(mark + kMirroredPortal) : mark;
}

void DrawRow(Layer& layer, int y, const std::string& row) {
    if (y >= kBoardSize) throw DataError("the drawing is higher than the board");
    if (row.size() != kBoardSize && row.size() != kHalfWidth)
        throw DataError(row + " is neither 5 nor 9 wide");
    // A row of 5 gives columns 0 to 4. Column 5 then mirrors row[3] and column 8 mirrors row[0],
    // so the centre column is not doubled.
    for (int x = 0; x < kBoardSize; ++x) {
        layer.marks[CellIndex(x, y)] =
            x < std::ssize(row) ? row[x] : Mirrored(layer, row[kBoardSize - 1 - x]);
    }
}

}  // namespace

std::vector<int> Layer::Cells() const {
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (Has(cell)) cells.push_back(cell);
    }
    return cells;
}

std::vector<Words> Record::All(const std::string& key) const {
    std::vector<Words> found;
    for (const Words& line : lines) {
        if (line.front() == key) found.emplace_back(line.begin() + 1, line.end());
    }
    return found;
}

Words Record::First(const std::string& key) const {
    return Has(key) ? All(key).front() : Words{};
}

int Record::Number(const std::string& key, int otherwise) const {
    // A key with nothing after it does not fall back to `otherwise`: `at` throws
    // `std::out_of_range`.
    return Has(key) ? ToNumber(First(key).at(0)) : otherwise;
}

const Layer* Record::FindLayer(const std::string& name) const {
    const auto found = std::ranges::find(layers, name, &Layer::name);
    // The pointer leads into `layers`, so it is good only until that vector changes.
    return found == layers.end() ? nullptr : &*found;
}

std::vector<Record> ReadRecords(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw DataError(file.string() + ": missing or unreadable");
    std::vector<Record> records(1);
    int row = 0;
    int lineNumber = 1;
    for (std::string line; std::getline(input, line); ++lineNumber) try {
            // A skipped line still counts towards `lineNumber`, and unlike a blank line it does
            // not end the paragraph.
            if (line.starts_with("//")) continue;
            const Words words = Split(line);
            Record& record = records.back();
            if (words.empty()) {
                records.emplace_back();
                row = 0;
            } else if (!record.layers.empty()) {
                // Once layers exist, the rest of the paragraph is read as rows, so key lines must
                // come before `draw`.
                if (words.size() != record.layers.size()) throw DataError("needs one row for each layer");
                for (std::size_t i = 0; i < words.size(); ++i) DrawRow(record.layers[i], row, words[i]);
                ++row;
            } else if (words.front() == "draw") {
                record.layers = std::vector<Layer>(words.begin() + 1, words.end());
            } else {
                record.lines.push_back(words);
            }
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
        }
    // Repeated blank lines, or one at the end, leave records without lines, which callers should
    // not see.
    std::erase_if(records, [](const Record& record) { return record.lines.empty(); });
    return records;
}

Words Split(const std::string& line) {
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), {}};
}

int ToNumber(const std::string& word) {
    if (const auto number = ParseInteger(word)) return *number;
    throw DataError(word + " is no number");
}

}  // namespace crumbtrail::compose
