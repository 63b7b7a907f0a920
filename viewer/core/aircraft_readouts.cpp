// The live aircraft's readouts as text.

#include "viewer/core/aircraft_readouts.h"

#include <charconv>
#include <cmath>

#include "viewer/core/great_circle.h"

namespace quorvel::viewer {

namespace {

constexpr char kDegreeSign[] = "\u00b0";
constexpr char kMissing[] = "---";

bool German(Language language) {
    return language == Language::German;
}

// 001 to 360; a direction that rounds to 0 is north, 360.
std::string DirectionText(double degrees) {
    // % keeps the sign in C++: -90 stays -90 and then becomes 270; 0 and 360 both give 360; 5
    // gives "005" after the padding below.
    long whole = std::lround(degrees) % 360;
    whole = whole <= 0 ? whole + 360 : whole;
    std::string text = std::to_string(whole);
    return std::string(3 - text.size(), '0') + text;
}

std::string WholeText(double value) {
    return std::to_string(std::llround(value));
}

// One decimal, never the C locale's mark: Qt sets the user's locale at start.
std::string OneDecimalText(double value, Language language) {
    char digits[32];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
    std::string text(digits, written.ptr);
    if (German(language)) {
        text[text.find('.')] = ',';
    }
    // Strips the sign of a value that rounds to zero at one decimal, such as -0.04.
    return text == "-0.0" || text == "-0,0" ? text.substr(1) : text;
}

}  // namespace

std::string HeadingReadout(std::optional<double> trueHeadingDegrees, Language language) {
    // A missing value shows "---" in place of the number; the label and the unit stay.
    const std::string value = trueHeadingDegrees ? DirectionText(*trueHeadingDegrees) : kMissing;
    return (German(language) ? "Steuerkurs " : "Heading ") + value + kDegreeSign;
}

std::string AltitudeReadout(std::optional<double> metres, Language language) {
    // Metres divided by metres per foot, rounded to whole feet.
    const std::string value = metres ? WholeText(*metres / kMetresPerFoot) : kMissing;
    return (German(language) ? "H\u00f6he " : "Altitude ") + value + " ft";
}

std::string GroundSpeedReadout(std::optional<double> metresPerSecond, Language language) {
    const std::string value =
        metresPerSecond ? WholeText(*metresPerSecond * 3600 / kMetresPerNauticalMile) : kMissing;
    return (German(language) ? "Grundgeschwindigkeit " : "Ground speed ") + value + " kt";
}

std::string PointerReadout(std::optional<GeoPoint> aircraft, GeoPoint pointer, Language language) {
    std::string distance = kMissing;
    std::string bearing = kMissing;
    // Without an aircraft position, both distance and bearing stay "---".
    if (aircraft) {
        const double nm = GreatCircleNm(*aircraft, pointer);
        distance = OneDecimalText(nm, language);
        // A bearing is shown only where the shown distance is at least 0.1: at 0.04 NM, round(0.4)
        // is 0 and the bearing stays "---".
        if (std::round(nm * 10) != 0) {
            bearing = DirectionText(InitialBearingDegrees(*aircraft, pointer));
        }
    }
    return (German(language) ? "Zum Zeiger: " : "To pointer: ") + distance + " NM, " + bearing +
           kDegreeSign;
}

}  // namespace quorvel::viewer
