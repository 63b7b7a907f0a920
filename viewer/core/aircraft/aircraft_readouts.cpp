// The live aircraft's readouts as text.

#include "viewer/core/aircraft/aircraft_readouts.h"

#include <cmath>

#include "viewer/core/aircraft/position_text.h"
#include "viewer/core/geometry/great_circle.h"

namespace quorvel::viewer {

namespace {

constexpr char kDegreeSign[] = "°";
constexpr char kMissing[] = "---";

bool German(Language language) {
    return language == Language::German;
}

// llround rounds halves away from zero, so 3500.5 gives "3501".
std::string WholeText(double value) {
    return std::to_string(std::llround(value));
}

}  // namespace

// In C++, % keeps the sign, so the remainder lies between -359 and 359. Lifting the values up to 0
// by 360 turns 0 into 360 and -90 into 270, and 359.6 rounds to 360, then 0, then 360. Padding
// makes 45 into "045".
std::string CompassDirectionText(double degrees) {
    long whole = std::lround(degrees) % 360;
    whole = whole <= 0 ? whole + 360 : whole;
    std::string text = std::to_string(whole);
    return std::string(3 - text.size(), '0') + text;
}

std::string HeadingReadout(std::optional<double> trueHeadingDegrees, Language language) {
    const std::string value =
        trueHeadingDegrees ? CompassDirectionText(*trueHeadingDegrees) : kMissing;
    return (German(language) ? "Steuerkurs " : "Heading ") + value + kDegreeSign;
}

std::string AltitudeReadout(std::optional<double> metres, Language language) {
    // 1066.8 m divided by 0.3048 gives 3500 ft.
    const std::string value = metres ? WholeText(*metres / kMetresPerFoot) : kMissing;
    return (German(language) ? "Höhe " : "Altitude ") + value + " ft";
}

std::string GroundSpeedReadout(std::optional<double> metresPerSecond, Language language) {
    // 128.6 m/s times 3600, divided by 1852, gives 250 kt.
    const std::string value =
        metresPerSecond ? WholeText(*metresPerSecond * 3600 / kMetresPerNauticalMile) : kMissing;
    return (German(language) ? "Grundgeschwindigkeit " : "Ground speed ") + value + " kt";
}

std::string PointerReadout(std::optional<GeoPoint> aircraft, GeoPoint pointer, Language language) {
    std::string distance = kMissing;
    std::string bearing = kMissing;
    if (aircraft) {
        const double nm = GreatCircleNm(*aircraft, pointer);
        distance = LanguageNumberText(nm, 1, language);
        // The bearing is left as "---" when the distance would show as 0.0, that is below 0.05 NM,
        // matching the one-decimal text.
        if (std::round(nm * 10) != 0) {
            bearing = CompassDirectionText(InitialBearingDegrees(*aircraft, pointer));
        }
    }
    return (German(language) ? "Zum Zeiger: " : "To pointer: ") + distance + " NM, " + bearing +
           kDegreeSign;
}

std::string PositionReadout(std::optional<GeoPoint> aircraft, Language language) {
    return "Position " + (aircraft ? PositionText(*aircraft, language) : std::string(kMissing));
}

}  // namespace quorvel::viewer
