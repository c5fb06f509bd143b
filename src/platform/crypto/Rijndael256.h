#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace crumbtrail {

/// Rijndael with a 256-bit key and a 256-bit block, in cipher-block chaining mode. AES is the same
/// cipher cut down to a 128-bit block, which is all that OpenSSL offers.
///
/// Keys and initialisation vectors are one block long and texts are whole blocks; any other size
/// throws `std::invalid_argument`.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;

    /// Eight columns of four bytes, column after column.
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(std::string_view key);

    std::string EncryptCbc(std::string_view iv, std::string_view plain) const;
    std::string DecryptCbc(std::string_view iv, std::string_view cipher) const;

private:
    static constexpr int kRounds = 14;

    Block EncryptBlock(Block state) const;
    Block DecryptBlock(Block state) const;

    std::array<Block, kRounds + 1> m_RoundKeys{};
};

}  // namespace crumbtrail
