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

// A column value that points into the row it was read from (a recordset's
// current row: a text is valid until the recordset moves or closes). It spares
// the walk of a large table a copy of every text it only reads.
using FieldView = std::variant<std::monostate, double, std::string_view>;

inline bool IsNull(const FieldValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The view of a value held; valid while value is.
FieldView ViewOf(const FieldValue& value);

// Appends the value as text, the way the system turns a value into text: a
// number in the system's form (base::FifteenDigitText), a text unchanged.
// False for null, which has no text; text is then unchanged.
bool AppendValueText(std::string& text, const FieldView& value, std::string_view decimalSeparator);

// The same text on its own; nothing for null.
std::optional<std::string> ValueText(const FieldValue& value, std::string_view decimalSeparator);

// Reads text as a number by the system's number format: blanks around it and a
// leading sign are allowed, decimalSeparator separates the fraction and the
// other of "," and "." is a thousands separator that is passed over (so on a
// comma system "50.033" reads as 50033). Nothing when text is not a number.
std::optional<double> ParseSystemNumber(std::string_view text, std::string_view decimalSeparator);

// The value as a number: a number unchanged, a text read by ParseSystemNumber.
std::optional<double> ValueNumber(const FieldView& value, std::string_view decimalSeparator);
std::optional<double> ValueNumber(const FieldValue& value, std::string_view decimalSeparator);

}  // namespace quorvel::viewer
