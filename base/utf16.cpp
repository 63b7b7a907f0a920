/*
 * Converts between UTF-8, UTF-16 and wchar_t text, refusing malformed input with an error that
 * names the offset of the first bad unit. DecodeUtf8 checks and reads one UTF-8 sequence and
 * AppendUtf8 writes one code point. Utf8ToUtf16 loops over DecodeUtf8 and splits code points above
 * U+FFFF into surrogate pairs, while Utf16ToUtf8 joins pairs and hands each code point to
 * AppendUtf8. The wide functions go through UTF-16, one unit per wchar_t.
 */
#include "base/utf16.h"

#include <cstdint>

namespace quorvel::base {
namespace {

// Only where wchar_t is wider than UTF-16 (not on Windows) can a character
// not fit one unit; a template, so that the Windows build doesn't compile a
// comparison that is always false.
template <typename Wide>
bool FitsOneUtf16Unit(Wide unit) {
    if constexpr (sizeof(Wide) > sizeof(char16_t)) {
        return static_cast<std::uint32_t>(unit) <= 0xFFFF;
    } else {
        return true;
    }
}

Error<int> BadUtf8(std::size_t at) {
    return Error{kInvalidUtf8, "invalid UTF-8 at byte " + std::to_string(at)};
}

Error<int> BadUtf16(std::size_t at) {
    return Error{kInvalidUtf16, "invalid UTF-16 at unit " + std::to_string(at)};
}

}  // namespace

std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& pos) {
    // pos must be below utf8.size(); this first byte is read without a check.
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1Fu, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0Fu, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07u, lowest = 0x10000;
    } else {
        return std::nullopt;  // a continuation byte, C0, C1 or F5..FF
    }
    // Checked before any continuation byte is read, so a sequence cut off at the end reads nothing
    // past the text.
    if (utf8.size() - pos < length) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[pos + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // For E2 82 AC: cp starts at 2, becomes (2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C =
        // 0x20AC.
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // lowest refuses overlong forms such as E0 80 80 (cp 0, below 0x800); F4 90 80 80 gives
    // 0x110000 and is refused as too large.
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    // pos moves only on success, so a caller's offset still points at the start of a bad sequence.
    pos += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

Result<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Each UTF-8 byte yields at most one UTF-16 unit (four bytes give two), so this reserve is
    // never too small.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t at = i;
        const std::optional<char32_t> cp = DecodeUtf8(utf8, i);
        if (!cp) {
            return BadUtf8(at);
        }
        if (*cp < 0x10000) {
            out += static_cast<char16_t>(*cp);
        } else {
            // For U+1F6E9: above = 0xF6E9, giving high 0xD800 + 0x3D = 0xD83D and low 0xDC00 +
            // 0x2E9 = 0xDEE9.
            const char32_t above = *cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (above >> 10));
            out += static_cast<char16_t>(0xDC00 + (above & 0x3FF));
        }
    }
    return out;
}

Result<std::string> Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The low unit of a valid pair is skipped by ++i below, so a low surrogate reaching this
        // point has no high one before it.
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return BadUtf16(i);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF) {
                return BadUtf16(i);
            }
            const char32_t cp =
                0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

Result<std::wstring> Utf8ToWide(std::string_view utf8) {
    auto utf16 = Utf8ToUtf16(utf8);
    if (!utf16) {
        return utf16.error();
    }
    // Each UTF-16 unit widens into one wchar_t, so with a 32-bit wchar_t a pair still takes two
    // elements.
    return std::wstring(utf16.value().begin(), utf16.value().end());
}

Result<std::string> WideToUtf8(std::wstring_view wide) {
    std::u16string utf16;
    utf16.reserve(wide.size());
    for (const wchar_t unit : wide) {
        // A value above 0xFFFF can only be a whole code point in a 32-bit wchar_t, which this
        // reading as UTF-16 refuses.
        if (!FitsOneUtf16Unit(unit)) {
            return Error{kInvalidUtf16, "a wide character wider than one UTF-16 unit"};
        }
        utf16 += static_cast<char16_t>(unit);
    }
    return Utf16ToUtf8(utf16);
}

}  // namespace quorvel::base
