/*
 * Hides coordinate texts, or shows them again, by XOR with a repeating key, one character per
 * step. Encrypting writes each XORed code as two upper-case hex digits. Decrypting reads digit
 * pairs through HexDigit and XORs each with the key character at the same position, so text
 * encrypted and then decrypted with one key comes back unchanged.
 */
#include "viewer/core/database/cipher.h"

#include <algorithm>
#include <optional>

namespace quorvel::viewer {
namespace {

// The text's length is taken as a 16-bit number.
constexpr std::size_t kLongestText = 32767;

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    return std::nullopt;
}

unsigned Code(char c) {
    return static_cast<unsigned char>(c);
}

}  // namespace

std::string CoordinateCipher(std::string_view text, std::string_view key, std::int16_t mode) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::size_t length = std::min(text.size(), kLongestText);
    std::string result;
    result.reserve(mode != 0 ? 2 * length : length / 2);
    std::size_t keyPosition = 0;
    unsigned keyCode = 0;
    unsigned pair = 0;
    // Steps count from 1, and the key position moves on every step in both modes, so the n-th
    // plain character and the n-th digit pair meet the same key character. With key "B" (0x42),
    // "A" (0x41) gives "03", and "03" gives "A" back.
    for (std::size_t i = 1; i <= length; ++i) {
        if (++keyPosition > key.size()) {
            keyPosition = 1;
        }
        if (!key.empty()) {
            keyCode = Code(key[keyPosition - 1]);
        }
        if (mode != 0) {
            const unsigned x = Code(text[i - 1]) ^ keyCode;
            result += kDigits[(x >> 4) & 0xF];
            result += kDigits[x & 0xF];
            continue;
        }
        // Decrypting takes one step per digit pair, which is half the steps.
        if (i > length / 2) {
            break;
        }
        const auto high = HexDigit(text[2 * i - 2]);
        const auto low = HexDigit(text[2 * i - 1]);
        if (high && low) {
            pair = *high * 16 + *low;
        }
        result += static_cast<char>((pair ^ keyCode) & 0xFF);
    }
    return result;
}

}  // namespace quorvel::viewer
