/*
 * Packs text into a Base64 payload and unpacks it again. The payload is the cipher text, then the
 * initialisation vector, then a 32-byte HMAC of the cipher text. The vector's length is not
 * stored, so both directions must be given the same ivSize.
 */
#include "foundation/cipher/ZubCrypt.h"

#include "foundation/common/DataError.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/crypto/Rijndael256.h"

namespace crumbtrail::ZubUtil {
namespace {

constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;
constexpr std::size_t kHmacSize = 32;

}  // namespace

std::string ZubCrypt::AESEncrypt256(std::string_view Input, std::string_view key, std::size_t ivSize) {
    std::string iv(ivSize, '\0');
    setRandIV(iv);
    return EncryptWithIV(Input, key, iv);
}

std::string ZubCrypt::EncryptWithIV(std::string_view Input, std::string_view key, std::string_view iv) {
    std::string padded(Input);
    // Rounds up to whole blocks with zeros: for blocks of 32 bytes, 33 become 64 while 32 and 0
    // stay. The length is not recorded, so deciphered text keeps these zeros.
    padded.resize((padded.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    const std::string cipher = Rijndael256(getSha256Hash(key)).EncryptCbc(iv, padded);
    return ToBase64(cipher + std::string(iv) + GenerateNewHMAC(key, cipher));
}

std::string ZubCrypt::AESDecrypt256(std::string_view Input, std::string_view key, std::size_t ivSize) {
    const std::optional<std::string> decoded = FromBase64(Input);
    if (!decoded) throw DataError("the payload is not Base64");
    const std::string_view bytes = *decoded;
    // Keeps the subtraction below from wrapping around. With an ivSize of 32 at least 64 bytes are
    // needed, and 96 leave 32 of cipher text.
    if (bytes.size() < ivSize + kHmacSize) throw DataError("the payload is too short");

    const std::string_view cipher = bytes.substr(0, bytes.size() - ivSize - kHmacSize);
    const std::string_view iv = bytes.substr(cipher.size(), ivSize);
    // A wrong key or altered cipher text gives an empty string, whereas a malformed payload
    // throws. An empty input gives an empty string too, so callers cannot tell these apart.
    if (!checkHmac(bytes.substr(cipher.size() + ivSize), GenerateNewHMAC(key, cipher))) return {};
    if (cipher.size() % kBlockSize != 0) throw DataError("the payload ends inside a block");
    return Rijndael256(getSha256Hash(key)).DecryptCbc(iv, cipher);
}

std::string ZubCrypt::getSha256Hash(std::string_view pw) {
    return Sha256(pw);
}

void ZubCrypt::setRandIV(std::span<char> arrIV) {
    FillWithSecureRandom(arrIV);
}

std::string ZubCrypt::GenerateNewHMAC(std::string_view pw, std::string_view challenge) {
    return HmacSha256(getSha256Hash(pw), challenge);
}

bool ZubCrypt::checkHmac(std::string_view hmac, std::string_view expected) {
    // The time taken does not reveal how many leading bytes agree.
    return EqualInConstantTime(hmac, expected);
}

}  // namespace crumbtrail::ZubUtil
