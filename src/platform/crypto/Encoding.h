#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crumbtrail {

std::string ToBase64(std::string_view bytes);

/// The bytes of padded Base64 text, in which white space is ignored; nothing for any other text.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lowercase digits a byte.
std::string ToHex(std::string_view bytes);

/// The bytes of an even number of hexadecimal digits; nothing for any other text.
std::optional<std::string> FromHex(std::string_view text);

}  // namespace crumbtrail
