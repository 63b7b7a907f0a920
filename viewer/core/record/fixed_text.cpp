// Fixed decimals through std::to_chars, which never consults the locale.

#include "viewer/core/record/fixed_text.h"

#include <charconv>

namespace quorvel::viewer::record {

std::string FixedText(double value, int decimals, char separator) {
    char digits[400];  // the widest double in fixed form, with room for decimals
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::string text(digits, written.ptr);
    if (separator != '.') {
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
    }
    if (text.find_first_not_of("-0.,") == std::string::npos && text.front() == '-') {
        text.erase(0, 1);  // no "-0.00"
    }
    return text;
}

}  // namespace quorvel::viewer::record
