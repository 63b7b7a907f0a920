#pragma once
// The one text of a number with fifteen significant digits: C's "%.15G"
// with decimalSeparator for the point. That is:
//
// - at most 15 significant digits, rounded; trailing zeros and a trailing
//   decimal separator dropped: 52.5 -> "52.5", 1.0 / 3 -> "0.333333333333333",
//   7 -> "7", 0 -> "0";
// - decimalSeparator between whole part and fraction; no thousands
//   separators: 1234567 -> "1234567";
// - scientific form when the exponent is below -4 or at least 15, with a
//   capital E, a sign and at least two digits: 1e-20 -> "1E-20",
//   1e15 -> "1E+15";
// - the C locale is never consulted.
//
// Total: every double has a text; the non-finite ones, unlike "%.15G"'s,
// in small letters: "inf", "-inf" and "nan".

#include <string>
#include <string_view>

namespace quorvel::base {

std::string FifteenDigitText(double value, std::string_view decimalSeparator);

}  // namespace quorvel::base
