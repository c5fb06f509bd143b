/*
 * Reads text tables line by line without copying the lines. `ReadTable` cuts the loaded text at
 * line breaks and wraps each piece in a `TableLine`, which cuts it again at '|' as fields are
 * asked for. Both use `TakePiece` and share its rule that no remainder differs from an empty one.
 */
#include "foundation/tables/TableReader.h"

#include "foundation/common/ParseInteger.h"
#include "platform/system/Resources.h"

namespace crumbtrail {
namespace {

/// Cuts `rest` at the first separator and returns what stood before it. After the last piece `rest` is empty.
std::string_view TakePiece(std::optional<std::string_view>& rest, char separator) {
    const std::string_view text = *rest;
    const std::size_t end = text.find(separator);
    // An empty remainder is still a piece: "a|" gives "a", then "", and only then nothing.
    rest = end == std::string_view::npos ? std::nullopt : std::optional(text.substr(end + 1));
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    // Lines are cut at '\n' alone, so the last number of a line may still carry a '\r'.
    constexpr std::string_view kWhiteSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

std::optional<std::string_view> TableLine::NextField() {
    if (!m_Rest) return std::nullopt;
    return TakePiece(m_Rest, '|');
}

bool TableLine::ReadField(std::string& text) {
    // Text is kept as it stands, blanks included, and an empty field counts as read.
    const std::optional<std::string_view> field = NextField();
    if (field) text = *field;
    return field.has_value();
}

bool TableLine::ReadField(int& number) {
    std::string_view digits = Trim(NextField().value_or(""));
    // Drops a single plus, so "+5" reads as 5. "+-5" keeps its plus, or it would turn into -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    const std::optional<int> parsed = ParseInteger(digits);
    if (parsed) number = *parsed;
    return parsed.has_value();
}

std::optional<int> ReadTable(std::string_view resource, const std::function<bool(TableLine)>& readLine) {
    const std::optional<std::string> text = Resources::LoadText(resource);
    if (!text) return 0;
    // The pieces point into `text`, so a `TableLine` must not be kept after this function returns.
    std::optional<std::string_view> rest = *text;
    for (int number = 0; rest; ++number) {
        const std::string_view line = TakePiece(rest, '\n');
        // Also ends a file whose last line closes with a line break. An empty file thus succeeds
        // with no rows.
        if (line.empty()) break;
        if (!readLine(TableLine(line))) return number;
    }
    return std::nullopt;
}

}  // namespace crumbtrail
