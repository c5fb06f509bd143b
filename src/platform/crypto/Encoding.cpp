/*
 * Turns byte strings into Base64 or hexadecimal text and back. OpenSSL does the Base64 arithmetic,
 * while the code around it sizes the buffers and checks the digits. Both decoders return nothing
 * for malformed text rather than a partial result.
 */
#include "platform/crypto/Encoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <openssl/evp.h>

namespace crumbtrail {
namespace {

bool IsBase64Digit(unsigned char c) {
    // The ASCII test comes first because isalnum follows the locale and might accept other
    // letters.
    return isascii(c) && (std::isalnum(c) || c == '+' || c == '/');
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Each group of three bytes, even an incomplete one, takes four digits. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // OpenSSL reads '=' anywhere as a zero digit and leaves the padding in its result.
    const int padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % 4 != 0 || !std::all_of(digits.begin(), digits.end() - padding, IsBase64Digit)) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    // "QQ==" decodes to three bytes, of which the two from padding are cut off.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, since a negative char would give an index outside the digits.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned char byte = 0;
        // Parsing stops at the first character that is no digit, so "4g" ends one short and is
        // refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace crumbtrail
