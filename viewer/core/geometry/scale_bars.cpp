/*
 * Turns the map scale at one latitude into four bars. ScaleAt gives twips per nautical mile, twips
 * per kilometre follow by dividing by 1.852, and RoundLength picks each bar's length.
 */
#include "viewer/core/geometry/scale_bars.h"

#include <cmath>

#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer {
namespace {

ScaleBar BarOf(double twipsPerUnit, double longest, ScaleUnit unit, ScaleDirection direction) {
    const double length = RoundLength(twipsPerUnit, longest);
    return ScaleBar{length, length * twipsPerUnit, unit, direction};
}

}  // namespace

double RoundLength(double twipsPerUnit, double longest) {
    // most must be positive for log10. With 26.5 twips per mile and 2000 twips, most ≈ 75.5 and
    // power is 10; 5 × 10 = 50 fits, so the bar is 50 NM over about 1325 twips. power never
    // exceeds most, so the fallback always fits.
    const double most = longest / twipsPerUnit;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (const double step : {5.0, 2.0}) {
        if (step * power <= most) {
            return step * power;
        }
    }
    return power;
}

ScaleBars ScaleBarsAt(TwipSize canvas, double latitude, double longestAcross, double longestDown) {
    const MapScale mile = ScaleAt(canvas, latitude);
    const auto kilometre = [](double perMile) { return perMile / kKilometresPerNauticalMile; };
    // The aggregate fills AcrossKilometres, AcrossMiles, DownKilometres and DownMiles by position,
    // so the order of these four bars matters.
    return ScaleBars{BarOf(kilometre(mile.AcrossPerNauticalMile), longestAcross,
                           ScaleUnit::Kilometres, ScaleDirection::EastWest),
                     BarOf(mile.AcrossPerNauticalMile, longestAcross, ScaleUnit::NauticalMiles,
                           ScaleDirection::EastWest),
                     BarOf(kilometre(mile.DownPerNauticalMile), longestDown, ScaleUnit::Kilometres,
                           ScaleDirection::NorthSouth),
                     BarOf(mile.DownPerNauticalMile, longestDown, ScaleUnit::NauticalMiles,
                           ScaleDirection::NorthSouth)};
}

std::string_view UnitText(ScaleUnit unit) {
    return unit == ScaleUnit::Kilometres ? "km" : "NM";
}

std::string_view DirectionText(ScaleDirection direction, Language language) {
    if (direction == ScaleDirection::NorthSouth) {
        return "N–S";
    }
    // Only German changes the east-west text; any other language gets E–W.
    return language == Language::German ? "O–W" : "E–W";
}

}  // namespace quorvel::viewer
