#pragma once

#include <filesystem>
#include <string>

namespace crumbtrail {

/// What may differ between installations. The fields are the keys of assets/settings.json, which
/// holds every default. A new setting is a field here, a row in Settings.cpp and a key in that file.
struct Settings {
    // Saves are enciphered with these. Other values cannot read an existing save.
    std::string keyPassPhrase;
    std::string valuePassPhrase;
    std::string derivationSalt;  ///< 16 hexadecimal digits.

    std::string timeServer;
    int timeServerPort = 0;

    std::string serverUrl;
    std::string serverPassPhrase;
    std::string backupKey;            ///< 16 ASCII characters.
    std::string trustedCertificates;  ///< A PEM file to trust in place of the system's; may be empty.

    std::string supportMail;
    std::string storePageUrl;
    std::string socialPageUrl;
    std::string secondSocialPageUrl;
    std::string couponCode;

    /// The shipped defaults, read once. Throws `FatalError` when their file is missing or unsound.
    static const Settings& Defaults();

    /// The defaults with some replaced by those in a JSON file. Throws `FatalError`, naming the file
    /// and the key but never a value, for an unknown key or a value of the wrong type or form.
    static Settings Load(const std::filesystem::path& overlay);
};

}  // namespace crumbtrail
