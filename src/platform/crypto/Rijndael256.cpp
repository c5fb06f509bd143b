/*
 * Enciphers and deciphers chains of 32-byte blocks. The substitution tables are computed at
 * compile time, and the constructor expands the key into 15 round keys, which both directions
 * share and do not change. Each block then passes through 14 rounds of substituting, shifting,
 * mixing and adding a round key; deciphering undoes these steps in reverse order.
 */
#include "platform/crypto/Rijndael256.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace crumbtrail {
namespace {

using Block = Rijndael256::Block;
using Byte = std::uint8_t;
using Table = std::array<Byte, 256>;

constexpr int kRows = 4;
constexpr int kColumns = 8;

/// How many columns each row moves. A narrower block would use 0, 1, 2, 3.
constexpr std::array<int, kRows> kRowShifts = {0, 1, 3, 4};

/// Multiplies by 2 in Rijndael's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Double(Byte value) {
    // 0x80 shifts to 0x100; the XOR with 0x1B makes 0x11B, and the cast drops the top bit to leave
    // 0x1B.
    return static_cast<Byte>(value << 1 ^ (value >> 7) * 0x1B);
}

/// The S-box: the inverse in the field, then an affine map.
constexpr Table MakeSubstitution() {
    // The powers of 3 run through all 255 non-zero elements, so the inverse of 3^i is 3^(255 - i).
    constexpr int kOrder = 255;
    Table powers{1};
    // Three times a value is the value XOR its double, so the powers run 1, 3, 5, 15 and are back
    // at 1 at index 255.
    for (int i = 1; i <= kOrder; ++i) powers[i] = powers[i - 1] ^ Double(powers[i - 1]);
    Table box{};
    // Zero is no power of 3 and has no inverse. Its entry stays 0 here and becomes 0x63 in the
    // next step.
    for (int i = 0; i < kOrder; ++i) box[powers[i]] = powers[kOrder - i];
    for (Byte& b : box) b ^= std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ 0x63;
    return box;
}

constexpr Table Inverted(const Table& box) {
    Table inverse{};
    // Works because the S-box holds each byte value exactly once, so every entry gets filled.
    for (std::size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<Byte>(i);
    return inverse;
}

constexpr Table kSubstitution = MakeSubstitution();
constexpr Table kInverseSubstitution = Inverted(kSubstitution);

Block Xor(Block a, const Block& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
    return a;
}

/// SubBytes and ShiftRows in one pass. `direction` is 1 to encipher and -1 to decipher.
Block SubstituteAndShift(const Block& state, const Table& box, int direction) {
    Block result;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Adding kColumns keeps the sum from going negative: deciphering row 1 of column 0
            // reads column 0 + 8 - 1 = 7.
            const int source = (column + kColumns + direction * kRowShifts[row]) % kColumns;
            result[column * kRows + row] = box[state[source * kRows + row]];
        }
    }
    return result;
}

Block MixColumns(const Block& state) {
    Block result;
    for (int column = 0; column < kColumns; ++column) {
        const Byte* in = &state[column * kRows];
        const Byte sum = in[0] ^ in[1] ^ in[2] ^ in[3];
        for (int row = 0; row < kRows; ++row) {
            // Works out as 2a + 3b + c + d in the field, where a is this byte and b, c, d are
            // those below it, wrapping round. Four equal bytes come out unchanged.
            result[column * kRows + row] = in[row] ^ sum ^ Double(in[row] ^ in[(row + 1) % kRows]);
        }
    }
    return result;
}

/// Four rounds of mixing give the column back, so three undo one.
Block UnmixColumns(const Block& state) {
    return MixColumns(MixColumns(MixColumns(state)));
}

/// With a key as long as the block, each round key follows from the one before it.
Block NextRoundKey(Block key, Byte roundConstant) {
    constexpr int kMiddleColumn = 4;
    for (int column = 0; column < kColumns; ++column) {
        // Column 0 wraps round to column 7, which still belongs to the previous key. The other
        // columns read a neighbour that is already new, so the columns must go in ascending order.
        const Byte* left = &key[(column + kColumns - 1) % kColumns * kRows];
        for (int row = 0; row < kRows; ++row) {
            Byte term = left[row];
            if (column == 0) term = kSubstitution[left[(row + 1) % kRows]] ^ (row == 0 ? roundConstant : 0);
            // The middle column is substituted too, but without the turn by one row and the round
            // constant that column 0 gets.
            if (column == kMiddleColumn) term = kSubstitution[term];
            key[column * kRows + row] ^= term;
        }
    }
    return key;
}

Block ToBlock(std::string_view bytes) {
    Block block;
    if (bytes.size() != block.size()) throw std::invalid_argument("not a whole 256-bit block");
    std::ranges::copy(bytes, block.begin());
    return block;
}

}  // namespace

Rijndael256::Rijndael256(std::string_view key) {
    m_RoundKeys[0] = ToBlock(key);
    Byte roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        m_RoundKeys[round] = NextRoundKey(m_RoundKeys[round - 1], roundConstant);
        // The constants run 1, 2, 4 up to 128 in round 8, then 0x1B in round 9.
        roundConstant = Double(roundConstant);
    }
}

std::string Rijndael256::EncryptCbc(std::string_view iv, std::string_view plain) const {
    std::string cipher;
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < plain.size(); at += kBlockSize) {
        // A short last piece makes ToBlock throw, so no partial text is returned. Mixing in the
        // previous cipher block makes equal plain blocks come out different.
        chain = EncryptBlock(Xor(ToBlock(plain.substr(at, kBlockSize)), chain));
        cipher.append(chain.begin(), chain.end());
    }
    return cipher;
}

std::string Rijndael256::DecryptCbc(std::string_view iv, std::string_view cipher) const {
    std::string plain;
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < cipher.size(); at += kBlockSize) {
        const Block block = ToBlock(cipher.substr(at, kBlockSize));
        const Block clear = Xor(DecryptBlock(block), chain);
        plain.append(clear.begin(), clear.end());
        // The chain carries the cipher block, not the clear one, to match what EncryptCbc mixed
        // in.
        chain = block;
    }
    return plain;
}

Block Rijndael256::EncryptBlock(Block state) const {
    state = Xor(state, m_RoundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        state = SubstituteAndShift(state, kSubstitution, 1);
        // The last round skips the mixing, and DecryptBlock leaves it out of the same round.
        if (round < kRounds) state = MixColumns(state);
        state = Xor(state, m_RoundKeys[round]);
    }
    return state;
}

Block Rijndael256::DecryptBlock(Block state) const {
    for (int round = kRounds; round >= 1; --round) {
        state = Xor(state, m_RoundKeys[round]);
        if (round < kRounds) state = UnmixColumns(state);
        // Substitution treats each byte alone, so it may share a pass with the shift in this
        // direction too.
        state = SubstituteAndShift(state, kInverseSubstitution, -1);
    }
    return Xor(state, m_RoundKeys[0]);
}

}  // namespace crumbtrail
