/*
 * Runs the text-level profile functions over a file's raw bytes. Utf16Mark picks the encoding from
 * the first two bytes, and an ANSI file passes straight to the text functions. A UTF-16 file is
 * unpacked into units and converted to UTF-8, then handed over with the Windows-1252 arguments
 * converted to UTF-8. For writes, ChangedFile packs the changed text back into UTF-16 of the same
 * byte order behind the same mark.
 */
#include "settings/profile_encoding.h"

#include <optional>

#include "base/utf16.h"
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
    // (n+1)/2 units: 5 bytes give 3 units, the last holding the odd byte with its other half zero.
    // Starting at zero lets each byte be OR'ed into its half.
    std::u16string units((bytes.size() + 1) / 2, u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Even bytes are high in big-endian order and low in little-endian, so little-endian 41 00
        // gives the unit 0x0041.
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

// The UTF-8 text of a UTF-16 file after its mark.
base::Result<std::string> Utf16Text(std::string_view file, ByteOrder order) {
    // Both marks are two bytes long, so the substring skips whichever was found.
    return base::Utf16ToUtf8(Units(file.substr(MarkOf(order).size()), order));
}

// The file's text after change, in the file's own encoding.
template <typename Change>
base::Result<std::string> ChangedFile(std::string_view file, std::string_view section,
                                      std::string_view key, Change change) {
    const auto order = Utf16Mark(file);
    if (!order) {
        // ANSI text is changed as it is: section and key are already in its code page.
        return change(file, section, key);
    }
    const auto text = Utf16Text(file, *order);
    if (!text) {
        // Undecodable UTF-16 is refused rather than rewritten.
        return text.error();
    }
    // Made of UTF-16 and Windows-1252 text, so it converts back.
    const auto updated =
        base::Utf8ToUtf16(change(text.value(), Windows1252ToUtf8(section), Windows1252ToUtf8(key)));
    return std::string(MarkOf(*order)) + Bytes(updated.value(), *order);
}

}  // namespace

std::vector<std::string> ProfileFileKeys(std::string_view file, std::string_view section) {
    const auto order = Utf16Mark(file);
    if (!order) {
        return ProfileKeys(file, section);
    }
    std::vector<std::string> keys =
        ProfileKeys(Utf16Text(file, *order).value_or(""), Windows1252ToUtf8(section));
    for (std::string& key : keys) {
        key = Utf8ToWindows1252Replacing(key);
    }
    return keys;
}

base::Result<std::string> WithoutProfileFileEntry(std::string_view file, std::string_view section,
                                                  std::string_view key) {
    return ChangedFile(file, section, key,
                       [](std::string_view text, std::string_view s, std::string_view k) {
                           return WithoutProfileEntry(text, s, k);
                       });
}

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
    // bufferSize counts the terminating zero, so at most bufferSize-1 bytes remain:
    // kReadBufferSize 255 keeps 254, and zero keeps nothing.
    return Utf8ToWindows1252Replacing(value).substr(0, bufferSize > 0 ? bufferSize - 1 : 0);
}

base::Result<std::string> WithProfileFileValue(std::string_view file, std::string_view section,
                                               std::string_view key, std::string_view value) {
    // The change sees a UTF-16 file as UTF-8, so only there is the value converted; an ANSI file
    // takes its bytes unchanged.
    const bool utf16 = Utf16Mark(file).has_value();
    return ChangedFile(
        file, section, key,
        [value, utf16](std::string_view text, std::string_view s, std::string_view k) {
            return WithProfileValue(text, s, k,
                                    utf16 ? Windows1252ToUtf8(value) : std::string(value));
        });
}

}  // namespace quorvel::settings
