#pragma once
// A column value as the database hands it over: nothing (null), a number or a
// text. Conversions follow the system's number format through the decimal
// separator the caller passes.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::viewer {

using FieldValue = std::variant<std::monostate, double, std::string>;

inline bool IsNull(const FieldValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The value as text, the way the system turns a value into text: a number in
// the system's form (base::FifteenDigitText), a text unchanged, nothing for null.
std::optional<std::string> ValueText(const FieldValue& value, std::string_view decimalSeparator);

// Reads text as a number by the system's number format: blanks around it and a
// leading sign are allowed, decimalSeparator separates the fraction and the
// other of "," and "." is a thousands separator that is passed over (so on a
// comma system "50.033" reads as 50033). Nothing when text is not a number.
std::optional<double> ParseSystemNumber(std::string_view text, std::string_view decimalSeparator);

// The value as a number: a number unchanged, a text read by ParseSystemNumber.
std::optional<double> ValueNumber(const FieldValue& value, std::string_view decimalSeparator);

}  // namespace quorvel::viewer
