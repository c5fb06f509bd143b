#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/GameData.h"

namespace crumbtrail {

/// The text that the server keeps for a player's state given as JSON; nothing for an empty one.
std::optional<std::string> PackBackup(std::string_view json);

/// The player's state in such a text. Throws a `DataError` unless the game can be played from it.
GameData UnpackBackup(std::string_view text);

/// A deciphered text without the zeros that pad it.
inline std::string_view WithoutPadding(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace crumbtrail
