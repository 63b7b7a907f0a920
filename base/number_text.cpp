/*
 * Formats with std::to_chars in general form at 15 digits, which reads no locale, then capitalises
 * the e and swaps the point for decimalSeparator.
 */
#include "base/number_text.h"

#include <charconv>

namespace quorvel::base {

std::string FifteenDigitText(double value, std::string_view decimalSeparator) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'e') {
            text[i] = 'E';
        } else if (text[i] == '.') {
            text.replace(i, 1, decimalSeparator);
            // Steps over the separator just put in, so a multibyte one such as "·" isn't scanned
            // again.
            i += decimalSeparator.size() - 1;
        }
    }
    return text;
}

}  // namespace quorvel::base
