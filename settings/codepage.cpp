/*
 * Converts between UTF-8 and Windows-1252 bytes, using a table for bytes 0x80 to 0x9F and the
 * byte's own value for every other byte. Converted decodes one UTF-8 character at a time and maps
 * it to a byte. It either stops at the first failure with an error naming its offset, or puts '?'
 * in its place. The public functions are thin wrappers over Converted and CharacterOf.
 */
#include "settings/codepage.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "base/utf16.h"

namespace quorvel::settings {
namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is
// Latin-1, whose bytes equal their code points.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// Outside the two ranges whose bytes equal their code points, the table is searched linearly; a
// code point from 0x80 to 0x9F is found only where the table holds it.
std::optional<unsigned char> ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// No character means the bytes at offset didn't decode; a character means it decoded but has no
// byte.
base::Error<Unconvertible> Refusal(std::optional<char32_t> c, std::size_t offset) {
    char message[64];
    if (!c) {
        std::snprintf(message, sizeof message, "byte %zu is not UTF-8", offset);
        return {Unconvertible::NotUtf8, message};
    }
    std::snprintf(message, sizeof message, "U+%04X at byte %zu has no Windows-1252 byte",
                  static_cast<unsigned>(*c), offset);
    return {Unconvertible::NotInCodePage, message};
}

// The bytes of utf8; a character that has none becomes '?' where replace
// is set and spoils the whole text where it is not.
base::Result<std::string, Unconvertible> Converted(std::string_view utf8, bool replace) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto c = base::DecodeUtf8(utf8, pos);
        const auto byte = c ? ByteOf(*c) : std::nullopt;
        if (!byte && !replace) {
            return Refusal(c, start);
        }
        if (!c) {
            pos = start + 1;
        }
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

}  // namespace

base::Result<std::string, Unconvertible> Utf8ToWindows1252(std::string_view utf8) {
    return Converted(utf8, false);
}

std::string Utf8ToWindows1252Replacing(std::string_view utf8) {
    // value() can't fail here: with replace set, Converted never returns an error.
    return Converted(utf8, true).value();
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    // Every byte has a character, so this conversion never fails and the result is never shorter
    // than the input.
    for (const char byte : bytes) {
        base::AppendUtf8(utf8, CharacterOf(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

}  // namespace quorvel::settings
