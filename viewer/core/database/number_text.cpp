/*
 * Number and text helpers for coordinates and for display. SystemNumberFormat writes a value in
 * the user locale's form. FindDecimalSeparator learns the decimal mark from how a format writes 1
 * and stores it in ViewerState. ReplaceText replaces substrings from a 1-based start, up to a
 * count and in a compare mode. CoordinateText reads coordinates written with either a comma or a
 * point as the decimal mark, through ParseSystemNumber.
 */
#include "viewer/core/database/number_text.h"

#include <algorithm>
#include <cmath>
#include <locale>

#include "base/ascii_case.h"
#include "base/number_text.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// Positions in the replacement routine are 16-bit numbers.
constexpr std::size_t kLongestText = 32767;

// The text compare matches letters through base::SameLetterIgnoringCase. A start past the end
// gives npos here, before any iterator is formed outside the text.
std::size_t Find(std::string_view text, std::string_view find, std::size_t from,
                 CompareMode compare) {
    if (compare == CompareMode::Binary) {
        return text.find(find, from);
    }
    if (from > text.size()) {
        return std::string_view::npos;
    }
    const auto hit = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                 find.begin(), find.end(), base::SameLetterIgnoringCase);
    return hit == text.end() ? std::string_view::npos
                             : static_cast<std::size_t>(hit - text.begin());
}

// The byte count of a UTF-8 character from its lead byte, so a separator longer than one byte is
// taken whole.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::string SystemNumberFormat(double value) {
    char point = '.';
    try {
        point = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::exception&) {
        // A user locale the C++ runtime doesn't know: the classic point.
    }
    const std::string separator(1, point);
    // "##.##" keeps the separator after a whole number: 1 gives "1,".
    std::string text = base::FifteenDigitText(std::round(value * 100) / 100, separator);
    // The test uses the value before rounding, so 2.999, which rounds to 3, gets no trailing
    // separator.
    if (value == std::floor(value)) {
        text += separator;
    }
    return text;
}

void FindDecimalSeparator(ViewerState& state, const NumberFormat& format) {
    // The text for 1 is taken as "1" followed by the separator, as SystemNumberFormat gives it;
    // anything shorter leaves the stored separator as it was.
    const std::string one = format(1.0);
    if (one.size() < 2) {
        return;
    }
    // From "1," the separator is ","; substr stops at the text's end if the character is cut off.
    const std::size_t length = Utf8Length(static_cast<unsigned char>(one[1]));
    state.DecimalSeparator = one.substr(1, length);
}

std::optional<std::string> ReplaceText(std::string_view text, std::string_view find,
                                       std::string_view replacement, int start, int count,
                                       CompareMode compare) {
    // Positions count from 1, so a start of 0 or less gives nothing. A start past the end finds
    // nothing and returns the text unchanged.
    if (start < 1) {
        return std::nullopt;
    }
    std::string working(text);
    if (find.empty()) {
        return working;
    }
    const auto from = static_cast<std::size_t>(start - 1);
    int replaced = 0;
    // Each search starts again at from, not after the last replacement, and count -1 sets no
    // limit: ReplaceText("1,5", ",", ".", 1, -1, Binary) gives "1.5".
    for (auto at = Find(working, find, from, compare); at != std::string::npos;
         at = Find(working, find, from, compare)) {
        working.replace(at, find.size(), replacement);
        if (working.size() > kLongestText) {
            return std::nullopt;
        }
        ++replaced;
        if (count != -1 && replaced >= count) {
            break;
        }
    }
    return working;
}

std::optional<double> CoordinateText(std::string_view text, std::string_view decimalSeparator) {
    // On a comma system the comma is the decimal mark and a point is a thousands mark, so the text
    // is passed as it stands.
    if (decimalSeparator == ",") {
        return ParseSystemNumber(text, decimalSeparator);
    }
    // Every comma becomes a point; a coordinate's short text is turned in
    // place, without the copies of the general replacement.
    char pointed[64];
    // Texts of up to 64 characters are turned in a buffer on the stack. Longer ones go through
    // ReplaceText, whose length cap gives nothing past 32767 characters.
    if (text.size() <= sizeof pointed) {
        std::replace_copy(text.begin(), text.end(), pointed, ',', '.');
        return ParseSystemNumber(std::string_view(pointed, text.size()), decimalSeparator);
    }
    const auto replaced = ReplaceText(text, ",", ".", 1, -1, CompareMode::Binary);
    if (!replaced) {
        return std::nullopt;
    }
    return ParseSystemNumber(*replaced, decimalSeparator);
}

std::optional<double> CoordinateText(const FieldView& value, std::string_view decimalSeparator) {
    if (const auto* number = std::get_if<double>(&value)) {
        // A number's text in the system's form reads back as the same number.
        return *number;
    }
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        return CoordinateText(*text, decimalSeparator);
    }
    return std::nullopt;
}

std::optional<double> CoordinateText(const FieldValue& value, std::string_view decimalSeparator) {
    return CoordinateText(ViewOf(value), decimalSeparator);
}

std::string PlainNumberText(double value) {
    std::string text = base::FifteenDigitText(value, ".");
    // A number that isn't negative gets a leading blank where a negative one has its minus sign,
    // so both give the sign the same width.
    return value < 0 ? text : " " + text;
}

std::string DegreesText(double value) {
    return PlainNumberText(value) + "°";
}

}  // namespace quorvel::viewer
