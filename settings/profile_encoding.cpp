#include "settings/profile_encoding.h"

#include "settings/codepage.h"
#include "settings/profile_text.h"

namespace quorvel::settings {
namespace {

enum class ByteOrder { kLittle, kBig };

// The byte order of a UTF-16 file, or nothing for an ANSI one.
std::optional<ByteOrder> Utf16Mark(std::string_view file) {
    if (file.starts_with("\xFF\xFE")) {
        return ByteOrder::kLittle;
    }
    if (file.starts_with("\xFE\xFF")) {
        return ByteOrder::kBig;
    }
    return std::nullopt;
}

constexpr std::string_view MarkOf(ByteOrder order) {
    return order == ByteOrder::kLittle ? "\xFF\xFE" : "\xFE\xFF";
}

std::u16string Units(std::string_view bytes, ByteOrder order) {
    std::u16string units((bytes.size() + 1) / 2, u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool high = (i % 2 == 0) == (order == ByteOrder::kBig);
        units[i / 2] = static_cast<char16_t>(units[i / 2] | (high ? byte << 8 : byte));
    }
    return units;
}

std::string Bytes(std::u16string_view units, ByteOrder order) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes += order == ByteOrder::kLittle ? low : high;
        bytes += order == ByteOrder::kLittle ? high : low;
    }
    return bytes;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    out += static_cast<char>(kLead[extra] | (c >> (6 * extra)));
    for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6) {
        out += static_cast<char>(0x80 | ((c >> shift) & 0x3F));
    }
}

// Nothing for a lone surrogate.
std::optional<std::string> Utf16ToUtf8(std::u16string_view units) {
    std::string utf8;
    utf8.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return std::nullopt;
        }
        AppendUtf8(utf8, c);
    }
    return utf8;
}

// utf8 is well-formed: made here from UTF-16 and Windows-1252 text.
std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

// The UTF-8 text of a UTF-16 file after its mark.
std::optional<std::string> Utf16Text(std::string_view file, ByteOrder order) {
    return Utf16ToUtf8(Units(file.substr(MarkOf(order).size()), order));
}

}  // namespace

std::string LookUpProfileFileValue(std::string_view file, std::string_view section,
                                   std::string_view key, std::string_view defaultValue,
                                   std::size_t bufferSize) {
    const auto order = Utf16Mark(file);
    if (!order) {
        return LookUpProfileValue(file, section, key, defaultValue, bufferSize);
    }
    // Cut once the value is back in the code page: the buffer counts its
    // characters, not UTF-8 bytes.
    const std::string value = LookUpProfileValue(
        Utf16Text(file, *order).value_or(""), Windows1252ToUtf8(section), Windows1252ToUtf8(key),
        Windows1252ToUtf8(defaultValue), std::string::npos);
    return Utf8ToWindows1252Replacing(value).substr(0, bufferSize > 0 ? bufferSize - 1 : 0);
}

std::optional<std::string> WithProfileFileValue(std::string_view file, std::string_view section,
                                                std::string_view key, std::string_view value) {
    const auto order = Utf16Mark(file);
    if (!order) {
        return WithProfileValue(file, section, key, value);
    }
    const auto text = Utf16Text(file, *order);
    if (!text) {
        return std::nullopt;
    }
    const std::string updated = WithProfileValue(*text, Windows1252ToUtf8(section),
                                                 Windows1252ToUtf8(key), Windows1252ToUtf8(value));
    return std::string(MarkOf(*order)) + Bytes(Utf8ToUtf16(updated), *order);
}

}  // namespace quorvel::settings
