// Base32 encoding and decoding over 8-bit strings.
#include "base/Base32.h"

#include <array>
#include <cstdint>

namespace vrln {

namespace {

constexpr char Base32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// Reverse table: 0 means not in the alphabet, otherwise the character's value + 1.
constexpr std::array<uint8_t, 256> MakeReverseTable() {
    // Zero-initialising the table makes every byte outside the alphabet map to 0, so each entry
    // stores the value plus one to keep 'A' (value 0) apart from a rejected byte.
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 32; ++i)
        table[static_cast<uint8_t>(Base32Alphabet[i])] = static_cast<uint8_t>(i + 1);
    return table;
}

constexpr std::array<uint8_t, 256> Base32Reverse = MakeReverseTable();

} // namespace

std::string Base32Encode(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() / 5 * 8 + 8);
    // Masking after each input byte leaves at most 4 pending bits, so shifting in 8 more never
    // holds more than 12.
    uint32_t buffer = 0; // at most 12 bits pending
    int bits = 0;
    for (char ch : bytes) {
        buffer = (buffer << 8) | static_cast<uint8_t>(ch);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            out += Base32Alphabet[(buffer >> bits) & 31];
        }
        buffer &= (1u << bits) - 1;
    }
    // For the single byte 0xFF, index 31 gives '7' and leaves 3 bits (7); shifting them left by 2
    // gives 28, which is '4', so the output is "74".
    if (bits > 0) out += Base32Alphabet[(buffer << (5 - bits)) & 31];
    return out;
}

std::string Base32Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 8 * 5 + 5);
    uint32_t buffer = 0; // at most 12 bits pending
    int bits = 0;
    for (char ch : text) {
        if (ch == '\r' || ch == '\n') continue;
        const uint8_t value = Base32Reverse[static_cast<uint8_t>(ch)];
        // Decoding stops at the first character outside the alphabet, and everything after it is
        // ignored.
        if (value == 0) break;
        buffer = (buffer << 5) | (value - 1u);
        bits += 5;
        // One 5-bit character adds fewer than 8 bits, so at most one byte is ready per character
        // and an if is enough; "74" gives 31 and then 1020 over 10 bits, emitting 255.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
            buffer &= (1u << bits) - 1;
        }
    }
    return out;
}

} // namespace vrln
