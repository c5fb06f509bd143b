/*
 * Turns each typed value into text, appends a hash of that text, enciphers both and stores the
 * result under a hashed key. Reading goes back along the same path and ends in the default when
 * the text cannot be recovered. The typed methods meet in `SetSecurityValue` and
 * `GetSecurityValue`, which share one cached set of derived secrets. Settings and store come from
 * the current devices, so these must be in place before the first call.
 */
#include "foundation/save/SecurityPlayerPrefs.h"

#include <optional>
#include <tuple>

#include <strings.h>

#include "foundation/common/ParseInteger.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/runtime/Devices.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/Settings.h"

namespace crumbtrail {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;
// An MD5 hash is 16 bytes, so its hex text has 32 digits.
constexpr std::size_t kHashLength = 32;
// Another number of rounds gives other secrets, and entries already stored would no longer be
// found.
constexpr int kDerivationRounds = 1000;

struct Secrets {
    std::tuple<std::string, std::string, std::string> derivedFrom;
    std::string _saltForKey;
    std::string _keys;
    std::string _iv;
};

/// Derivation is slow on purpose, so it is kept for as long as the settings stay the same, also from
/// one runtime to the next.
const Secrets& CurrentSecrets() {
    static std::optional<Secrets> secrets;
    const Settings& settings = *CurrentDevices().settings;
    const auto source = std::tie(settings.keyPassPhrase, settings.valuePassPhrase, settings.derivationSalt);
    // The references in `source` are compared with the copies kept from the last derivation, so a
    // change to any of the three settings derives anew.
    if (!secrets || secrets->derivedFrom != source) {
        // A salt that is not valid hex makes `value` throw here.
        const std::string salt = FromHex(settings.derivationSalt).value();
        const std::string keySalt = Pbkdf2Sha1(settings.keyPassPhrase, salt, kDerivationRounds, kBlockSize);
        // One derivation yields 32 + 16 = 48 bytes: the first 32 become the cipher key, the last
        // 16 the initial vector.
        const std::string stream =
            Pbkdf2Sha1(settings.valuePassPhrase, salt, kDerivationRounds, kKeySize + kBlockSize);
        secrets = {source, ToBase64(keySalt), stream.substr(0, kKeySize), stream.substr(kKeySize)};
    }
    return *secrets;
}

PreferenceStore& Store() {
    return *CurrentDevices().preferences;
}

}  // namespace

void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
    SetLong(key, value);
}

void SecurityPlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // The empty text of a failed read is no number either, so it gives the default too.
    return ParseInteger(GetSecurityValue(key)).value_or(defaultValue);
}

std::int64_t SecurityPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return ParseInteger<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

bool SecurityPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    const std::string text = GetSecurityValue(key);
    if (strcasecmp(text.c_str(), "True") == 0) return true;
    if (strcasecmp(text.c_str(), "False") == 0) return false;
    return defaultValue;
}

std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string text = GetSecurityValue(key);
    return text.empty() ? std::string(defaultValue) : text;
}

void SecurityPlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

void SecurityPlayerPrefs::Save() {
    Store().Save();
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    return ToHex(Md5(text));
}

std::string SecurityPlayerPrefs::StoredKey(std::string_view key) {
    return MakeHash(std::string(key) + CurrentSecrets()._saltForKey);
}

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    Store().SetString(StoredKey(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    const std::optional<std::string> stored = Store().GetString(StoredKey(key));
    const std::string text = stored ? Decrypt(*stored) : std::string();
    // Shorter text cannot hold a hash, and the subtraction below would wrap around.
    if (text.size() < kHashLength) return {};
    // For "True" the text has 4 + 32 = 36 characters: the first 4 are the value, and the last 32
    // must be its hash.
    std::string value = text.substr(0, text.size() - kHashLength);
    return text.ends_with(MakeHash(value)) ? value : std::string();
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) {
    const Secrets& secrets = CurrentSecrets();
    return ToBase64(AesCbcEncrypt(secrets._keys, secrets._iv, text));
}

std::string SecurityPlayerPrefs::Decrypt(std::string_view text) {
    const Secrets& secrets = CurrentSecrets();
    const std::optional<std::string> cipher = FromBase64(text);
    // Bad Base64 and a failed decipherment both give the empty text, which the length check in
    // `GetSecurityValue` turns away.
    return cipher ? AesCbcDecrypt(secrets._keys, secrets._iv, *cipher).value_or("") : "";
}

}  // namespace crumbtrail
