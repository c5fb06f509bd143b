/*
 * Enciphers and deciphers backups with a key taken from the device settings, reporting failures as
 * an empty optional.
 */
#include "foundation/cipher/Encrypt.h"

#include <fmt/core.h>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Devices.h"
#include "platform/system/Settings.h"

namespace crumbtrail {
namespace {

// Looked up on each call, so a changed setting applies from the next one.
const std::string& BackupKey() {
    return CurrentDevices().settings->backupKey;
}

std::nullopt_t Fail(std::string_view reason) {
    std::puts(fmt::format("backup cipher: {}", reason).c_str());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Encrypt::EncryptByteArray(std::string_view targetArray) {
    if (targetArray.empty()) return Fail("nothing to encipher");
    return AesCbcEncrypt(BackupKey(), BackupKey(), targetArray);
}

std::optional<std::string> Encrypt::DecryptByteArray(std::string_view targetArray) {
    if (targetArray.empty()) return Fail("nothing to decipher");
    std::optional<std::string> plain = AesCbcDecrypt(BackupKey(), BackupKey(), targetArray);
    if (!plain) return Fail("wrong length or padding");
    // Restores the length that removing the padding took away: 32 bytes of input with 20 plain
    // bytes inside give those 20 and 12 zeros.
    plain->resize(targetArray.size());
    return plain;
}

}  // namespace crumbtrail
