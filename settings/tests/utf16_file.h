#pragma once
// config.ini's bytes as Windows' editor saves "Unicode" text: UTF-16 with a
// byte-order mark, little-endian unless asked otherwise.

#include <string>
#include <string_view>

namespace quorvel::settings {

inline std::string Utf16File(std::u16string_view text, bool bigEndian = false) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace quorvel::settings
