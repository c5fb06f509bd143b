#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace crumbtrail::ZubUtil {

/// The cipher of all that passes between the game and its server. A payload is the Base64 text of
/// the cipher text (Rijndael with a 256-bit block, padded with zeros), the initialisation vector,
/// and an HMAC of the cipher text alone. `key` and `pw` are the pass phrase.
class ZubCrypt {
public:
    static std::string AESEncrypt256(std::string_view Input, std::string_view key, std::size_t ivSize);

    /// The payload for a given initialisation vector, which must never be used twice.
    static std::string EncryptWithIV(std::string_view Input, std::string_view key, std::string_view iv);

    /// The plain text with its padding zeros, or the empty text when the HMAC does not match.
    /// Throws a `DataError` for a text that is no payload.
    static std::string AESDecrypt256(std::string_view Input, std::string_view key, std::size_t ivSize);

    static std::string getSha256Hash(std::string_view pw);
    static void setRandIV(std::span<char> arrIV);
    static std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge);

    /// Whether the two have the same length and bytes, found in constant time.
    static bool checkHmac(std::string_view hmac, std::string_view expected);
};

}  // namespace crumbtrail::ZubUtil
