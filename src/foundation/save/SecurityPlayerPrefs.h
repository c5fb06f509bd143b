#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crumbtrail {

/// Typed values in the running game's preference store, under hashed keys and enciphered together
/// with a check hash. A value that is missing, edited, foreign or of another type reads as the default.
class SecurityPlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    /// An empty text cannot be told from a missing one.
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    /// Empties the whole store, its plain entries included.
    static void DeleteAll();

    /// Has the store synced to the disk at the end of this frame.
    static void Save();

private:
    static std::string MakeHash(std::string_view text);
    static std::string StoredKey(std::string_view key);
    static void SetSecurityValue(std::string_view key, std::string_view value);
    static std::string GetSecurityValue(std::string_view key);
    static std::string Encrypt(std::string_view text);
    /// The empty text for anything that `Encrypt` cannot have made.
    static std::string Decrypt(std::string_view text);
};

}  // namespace crumbtrail
