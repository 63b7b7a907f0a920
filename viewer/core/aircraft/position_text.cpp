/*
 * Formats numbers and positions with the language's decimal mark; to_chars always writes a point
 * whatever the locale, and German swaps it for a comma.
 */
#include "viewer/core/aircraft/position_text.h"

#include <charconv>
#include <cmath>

namespace quorvel::viewer {

// Never the C locale's mark: Qt sets the user's locale at start.
std::string LanguageNumberText(double value, int decimals, Language language) {
    char digits[64];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::string text(digits, written.ptr);
    // Only signs, zeros and a point left means a negative value rounded to zero: -0.00001 at four
    // decimals gives "-0.0000", which loses its sign.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') {
        text.erase(0, 1);
    }
    if (const auto point = text.find('.');
        point != std::string::npos && language == Language::German) {
        text[point] = ',';
    }
    return text;
}

std::string PositionText(GeoPoint position, Language language) {
    const char* north = position.Latitude >= 0 ? "N" : "S";
    // Zero latitude counts as N and zero longitude as E or O; the magnitudes below carry no sign,
    // so longitude -8.5706 reads 8.5706° W.
    const char* east = position.Longitude >= 0 ? (language == Language::German ? "O" : "E") : "W";
    return LanguageNumberText(std::abs(position.Latitude), 4, language) + "° " + north + ", " +
           LanguageNumberText(std::abs(position.Longitude), 4, language) + "° " + east;
}

}  // namespace quorvel::viewer
