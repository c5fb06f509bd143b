#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace crumbtrail {

/// The number that the whole of `text` spells in decimal; nothing for any other text or a number out of
/// range.
template <typename Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace crumbtrail
