/*
 * Wraps OpenSSL's hashes, key derivation, AES and random bytes in functions that take views and
 * return strings. The helpers In, Out and Size adapt the arguments, and Require turns a failed
 * library call into a FatalError. Only decryption reports failure as an empty result, since there
 * the input itself may be at fault. No state is kept between calls.
 */
#include "platform/crypto/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/system/FatalError.h"

namespace crumbtrail {
namespace {

constexpr std::size_t kAesBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, which some OpenSSL calls read as an argument left
    // out.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::span<char> bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

/// These calls fail only when the library itself is unusable, and then no save can be trusted.
void Require(bool succeeded, const char* operation) {
    if (!succeeded) throw FatalError(std::string("OpenSSL cannot provide ") + operation);
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    // The algorithm sets the length: 16 raw bytes for MD5, 32 for SHA-256.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1,
            EVP_MD_get0_name(algorithm));
    return digest;
}

std::optional<std::string> AesCbc(Direction direction, std::string_view key, std::string_view iv,
                                  std::string_view input) {
    // Any key that is not 16 bytes long picks AES-256, and the check below then turns away all but
    // 32. A key of 24 bytes therefore throws.
    const EVP_CIPHER* cipher = key.size() == kAesBlockSize ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    if (Size(key) != EVP_CIPHER_get_key_length(cipher) || iv.size() != kAesBlockSize) {
        throw std::invalid_argument("wrong size of an AES key or initialisation vector");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The context is tested first, so a failed allocation never reaches the calls that use it.
    Require(context &&
                EVP_CipherInit(context.get(), cipher, In(key), In(iv), static_cast<int>(direction)) == 1 &&
                EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) == 1,
            "AES");
    // When deciphering, this is where a wrong length or wrong padding shows. The bytes already
    // written are dropped with the buffer.
    if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) return std::nullopt;
    // Enciphering 20 bytes gives a body of 16 and a tail of 16, so the buffer of 36 is cut to 32.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string mac(EVP_MD_get_size(EVP_sha256()), '\0');
    // HMAC returns a pointer, null on failure, which converts to the flag that Require expects.
    Require(HMAC(EVP_sha256(), In(key), Size(key), In(bytes), bytes.size(), Out(mac), nullptr), "HMAC");
    return mac;
}

std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t size) {
    std::string derived(size, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Size(passPhrase), In(salt), Size(salt), iterations,
                                   Size(derived), Out(derived)) == 1,
            "PBKDF2");
    return derived;
}

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    // Padding fills up a text of any length, so the result holds a value here.
    return AesCbc(Direction::Encrypt, key, iv, plain).value();
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return AesCbc(Direction::Decrypt, key, iv, cipher);
}

void FillWithSecureRandom(std::span<char> bytes) {
    Require(RAND_bytes(Out(bytes), static_cast<int>(bytes.size())) == 1, "random bytes");
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    // The lengths must match first, because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

}  // namespace crumbtrail
