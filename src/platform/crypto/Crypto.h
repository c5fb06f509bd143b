#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Hashes, AES and random bytes, from OpenSSL. Byte strings are held in std::string.

namespace crumbtrail {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// The first `size` bytes of PBKDF2 with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t size);

/// AES in cipher-block chaining mode with PKCS#7 padding. The key has 16 or 32 bytes and the
/// initialisation vector 16; other sizes throw `std::invalid_argument`.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);

/// The reverse of `AesCbcEncrypt`; nothing when the length or the padding is wrong.
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

/// Fills `bytes` from a cryptographically secure source.
void FillWithSecureRandom(std::span<char> bytes);

/// Equality in a time that does not depend on where the two differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

}  // namespace crumbtrail
