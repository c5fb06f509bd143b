#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace crumbtrail {

/// The fields of one line of a table, separated by '|', taken from left to right.
class TableLine {
public:
    explicit TableLine(std::string_view line) : m_Rest(line) {}

    /// Takes one field for each argument. False if they run out or one is not the number asked for.
    template <typename... Fields>
    bool Read(Fields&... fields) {
        return (ReadField(fields) && ...);
    }

private:
    std::optional<std::string_view> NextField();
    bool ReadField(std::string& text);
    bool ReadField(int& number);

    std::optional<std::string_view> m_Rest;
};

/// Hands `readLine` each line of a text resource up to the first empty one. If it refuses a line, reading
/// stops and the line's number, from 0, is returned; a missing resource fails at line 0.
std::optional<int> ReadTable(std::string_view resource, const std::function<bool(TableLine)>& readLine);

}  // namespace crumbtrail
