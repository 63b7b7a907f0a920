/*
 * Converts column values between their null, number and text forms. ViewOf gives a view of a held
 * value that owns nothing. AppendValueText and ValueText turn a view into text through
 * base::FifteenDigitText, and ValueNumber reads numbers back through ParseSystemNumber. The parser
 * rebuilds the text with a point as the decimal mark and no thousands marks before std::from_chars
 * reads it, so comma and point systems end in the same locale-free parse.
 */
#include "viewer/core/database/field_value.h"

#include <charconv>
#include <cmath>

#include "base/blanks.h"
#include "base/number_text.h"

namespace quorvel::viewer {
namespace {

// The thousands mark is whichever of "," and "." is not the decimal mark; any other decimal
// separator gets "," as its thousands mark.
std::string_view ThousandsSeparatorFor(std::string_view decimalSeparator) {
    return decimalSeparator == "," ? std::string_view(".") : std::string_view(",");
}

}  // namespace

FieldView ViewOf(const FieldValue& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return std::string_view(*text);
    }
    return std::monostate{};
}

bool AppendValueText(std::string& text, const FieldView& value, std::string_view decimalSeparator) {
    if (const auto* number = std::get_if<double>(&value)) {
        text += base::FifteenDigitText(*number, decimalSeparator);
        return true;
    }
    if (const auto* view = std::get_if<std::string_view>(&value)) {
        text += *view;
        return true;
    }
    return false;
}

std::optional<std::string> ValueText(const FieldValue& value, std::string_view decimalSeparator) {
    std::string text;
    if (!AppendValueText(text, ViewOf(value), decimalSeparator)) {
        return std::nullopt;
    }
    return text;
}

std::optional<double> ParseSystemNumber(std::string_view text, std::string_view decimalSeparator) {
    // An empty separator would compare equal at every position without moving i forward, so the
    // point is used instead.
    if (decimalSeparator.empty()) {
        decimalSeparator = ".";
    }
    text = base::TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string_view thousands = ThousandsSeparatorFor(decimalSeparator);
    std::string plain;
    plain.reserve(text.size());
    // On a comma system "1.234,5" becomes "1234.5". The sign was taken off before this, so a
    // second sign stays in plain and fails the start check below.
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, decimalSeparator.size(), decimalSeparator) == 0) {
            plain += '.';
            i += decimalSeparator.size();
        } else if (text.compare(i, thousands.size(), thousands) == 0) {
            i += thousands.size();
        } else {
            plain += text[i++];
        }
    }
    // Only digits or a separator may start the number: no "inf", "nan" or hex.
    if (plain.empty() || !(std::isdigit(static_cast<unsigned char>(plain.front())) ||
                           (plain.front() == '.' && plain.size() > 1))) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars must take up the whole rebuilt text. Trailing characters, a second point or a
    // value out of range give nothing.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<double> ValueNumber(const FieldView& value, std::string_view decimalSeparator) {
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        return ParseSystemNumber(*text, decimalSeparator);
    }
    return std::nullopt;
}

std::optional<double> ValueNumber(const FieldValue& value, std::string_view decimalSeparator) {
    return ValueNumber(ViewOf(value), decimalSeparator);
}

}  // namespace quorvel::viewer
