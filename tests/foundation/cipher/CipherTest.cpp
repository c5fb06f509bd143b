/*
 * Checks two ciphers, one for messages and one for backups. ZubCrypt pads with zeros to blocks of
 * 32 bytes and returns Base64 of the ciphertext, a 32-byte IV and a 32-byte HMAC, in that order.
 * Decryption leaves the padding in place in both, so callers receive trailing zeros.
 */
#include <numeric>

#include "foundation/cipher/Encrypt.h"
#include "foundation/cipher/ZubCrypt.h"
#include "foundation/common/DataError.h"
#include "platform/crypto/Encoding.h"
#include "support/SceneTest.h"

namespace crumbtrail {
namespace {

using ZubUtil::ZubCrypt;

constexpr std::string_view kPhrase = "0123456789";

TEST(ZubCryptTest, GivesTheKnownAnswer) {
    const std::string text = R"({"userId":null,"listCount":10,"page":1})";
    const std::string payload =
        "aYf85agRh3pP9kJfZu+b3wdJi6tya8Ep7gV8ZD2iuTPLybSNAd+AQkn/NVNawJsyfLB4BLKVqQrBxVfBXfHkuwABAgMEBQYH"
        "CAkKCwwNDg8QERITFBUWFxgZGhscHR4f/5gaiexf+cmsyX3iMWftDaQ041HesFZcT5mDImd/JuQ=";
    std::string iv(32, '\0');
    // A fixed IV of the bytes 0 to 31 makes the result repeatable.
    std::iota(iv.begin(), iv.end(), 0);

    EXPECT_EQ(ZubCrypt::EncryptWithIV(text, kPhrase, iv), payload);
    // The text has 39 bytes, so 25 zeros fill it up to two blocks of 32.
    EXPECT_EQ(ZubCrypt::AESDecrypt256(payload, kPhrase, 32), text + std::string(25, '\0'));
}

TEST(ZubCryptTest, PadsToWholeBlocksAndNeverRepeatsItself) {
    // A size that already fills its blocks gains no padding: 0 stays 0 and 32 stays 32, while 33
    // grows to 64. The IV and the HMAC add the other 64 bytes.
    for (const auto& [size, padded] : {std::pair{0u, 0u}, {32u, 32u}, {33u, 64u}}) {
        const std::string text(size, 'x');
        const std::string payload = ZubCrypt::AESEncrypt256(text, kPhrase, 32);
        EXPECT_EQ(FromBase64(payload)->size(), padded + 64);
        EXPECT_EQ(ZubCrypt::AESDecrypt256(payload, kPhrase, 32), text + std::string(padded - size, '\0'));
        // A new IV for each call makes equal texts differ.
        EXPECT_NE(ZubCrypt::AESEncrypt256(text, kPhrase, 32), payload);
    }
}

TEST(ZubCryptTest, RefusesWhatItDidNotMake) {
    std::string bytes = *FromBase64(ZubCrypt::AESEncrypt256("text", kPhrase, 32));
    // This changes the HMAC at the end. A mismatch yields an empty string, whereas malformed input
    // throws.
    bytes.back() ^= 1;
    EXPECT_EQ(ZubCrypt::AESDecrypt256(ToBase64(bytes), kPhrase, 32), "");

    // The HMAC matches these four bytes, so it is their length, less than a block, that must be
    // refused.
    const std::string signedHalfBlock =
        "half" + std::string(32, 'v') + ZubCrypt::GenerateNewHMAC(kPhrase, "half");
    // 63 bytes cannot hold even the IV and the HMAC; the last two have misplaced Base64 padding.
    for (const std::string& bad : {ToBase64(bytes.substr(0, 63)), ToBase64(signedHalfBlock),
                                   "A=AA" + ToBase64(bytes), std::string("====")}) {
        EXPECT_THROW(ZubCrypt::AESDecrypt256(bad, kPhrase, 32), DataError) << bad;
    }
    EXPECT_FALSE(ZubCrypt::checkHmac("ab", "abc"));
    EXPECT_FALSE(ZubCrypt::checkHmac("", "abc"));
}

using BackupCipherTest = SceneTest;

TEST_F(BackupCipherTest, LeavesZerosWhereThePaddingWasAndRefusesBrokenInput) {
    const std::string cipher = Encrypt::EncryptByteArray("sixteen letters!").value();
    // A text that fills its 16-byte block still gains a whole block of padding, which comes back
    // as zeros.
    EXPECT_EQ(Encrypt::DecryptByteArray(cipher), "sixteen letters!" + std::string(16, '\0'));
    EXPECT_EQ(Encrypt::DecryptByteArray(cipher.substr(0, 16)), std::nullopt);
    EXPECT_EQ(Encrypt::DecryptByteArray(cipher.substr(1)), std::nullopt);
    EXPECT_EQ(Encrypt::EncryptByteArray(""), std::nullopt);
}

}  // namespace
}  // namespace crumbtrail
