#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/stage/Grid.h"

namespace crumbtrail::compose {

/// The mark of a cell that a layer leaves alone.
inline constexpr char kBlank = '.';

/// A drawing of one kind of thing, with a mark for each cell of the board.
struct Layer {
    explicit Layer(std::string layerName) : name(std::move(layerName)) { marks.fill(kBlank); }

    bool Has(int cell) const { return marks[cell] != kBlank; }
    /// False off the board.
    bool Has(int x, int y) const { return IsOnBoard(x, y) && Has(CellIndex(x, y)); }
    /// The marked cells, in order.
    std::vector<int> Cells() const;

    std::string name;
    std::array<char, kCellCount> marks;
};

using Words = std::vector<std::string>;

/// A paragraph of a source file: lines that start with a key, then perhaps layers drawn side by side.
struct Record {
    /// What follows `key`, for each line that starts with it.
    std::vector<Words> All(const std::string& key) const;
    /// The same for the first such line; empty if there is none.
    Words First(const std::string& key) const;
    bool Has(const std::string& key) const { return !All(key).empty(); }
    int Number(const std::string& key, int otherwise) const;
    const Layer* FindLayer(const std::string& name) const;

    std::vector<Words> lines;
    std::vector<Layer> layers;
};

/// Throws a `DataError` that names the file and line at fault.
std::vector<Record> ReadRecords(const std::filesystem::path& file);

Words Split(const std::string& line);
/// Throws a `DataError` if the word is no number.
int ToNumber(const std::string& word);

}  // namespace crumbtrail::compose
