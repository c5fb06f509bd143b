#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crumbtrail {

/// The cipher of a backup: AES-128 with the setting `backupKey` as both key and initialisation
/// vector. A failure, which an empty input is too, gives nothing and one line on standard output.
class Encrypt {
public:
    static std::optional<std::string> EncryptByteArray(std::string_view targetArray);

    /// As long as the input: the plain bytes, then zeros where the padding was.
    static std::optional<std::string> DecryptByteArray(std::string_view targetArray);
};

}  // namespace crumbtrail
