#pragma once
// The text rules the coordinate readers share: the system's decimal
// separator, the replacement routine and the conversion of stored coordinates.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/core/database/field_value.h"

namespace quorvel::viewer {

struct ViewerState;

// Formats a number with the pattern "##.##" by the system's number format
// (for 1 that is "1" followed by the decimal separator). The window passes the
// toolkit's locale; SystemNumberFormat uses the C++ user locale.
using NumberFormat = std::function<std::string(double value)>;
std::string SystemNumberFormat(double value);

// Sets state.DecimalSeparator: the second character of 1 formatted by format.
void FindDecimalSeparator(ViewerState& state, const NumberFormat& format = SystemNumberFormat);

enum class CompareMode : int { Binary = 0, Text = 1 };

// Replaces occurrences of find in text, searching every time from position
// start (1-based) again; count -1 means all. Nothing when start is below 1 or
// a position leaves the 16-bit range (a replacement containing find).
std::optional<std::string> ReplaceText(std::string_view text, std::string_view find,
                                       std::string_view replacement, int start, int count,
                                       CompareMode compare);

// A stored coordinate (number or text) as a number of degrees, read on a system
// whose decimal separator is decimalSeparator. Nothing for null, empty or
// non-numeric values.
std::optional<double> CoordinateText(const FieldView& value, std::string_view decimalSeparator);
std::optional<double> CoordinateText(const FieldValue& value, std::string_view decimalSeparator);
std::optional<double> CoordinateText(std::string_view text, std::string_view decimalSeparator);

// The plain form of a number used in tooltips and the status line: point as
// decimal separator, no thousands separators, one leading blank when the
// number is not negative (51.25 -> " 51.25").
std::string PlainNumberText(double value);

// The plain form followed by the degree sign: the status line's read-out and
// the grid's tooltips (51.25 -> " 51.25°").
std::string DegreesText(double value);

}  // namespace quorvel::viewer
