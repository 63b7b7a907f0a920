#pragma once
// Positions and heights as flight-plan files write them.
//
// The profile form: hemisphere letter, whole degrees, '*', decimal minutes
// and "'": "N50* 01.98'", "E008* 34.26'". Degrees and minutes are read with or
// without leading zeros ("E8* 1.98'") and blanks around the parts; they are
// written with two decimals of minutes, latitude degrees in two digits and
// longitude degrees in three. A height is feet with its sign, six digits and
// two decimals: "+000364.00".
//
// The XML form: degrees, minutes and decimal seconds, "N50° 1' 59.00\"", and
// a world position of latitude, longitude and height apart by commas.

#include <optional>
#include <string>
#include <string_view>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer::plan {

enum class Axis { Latitude, Longitude };

// Decimal degrees, south and west negative; nothing for a text that is not a
// coordinate of axis (wrong hemisphere letter, minutes of 60 or more, beyond
// 90 or 180 degrees, anything left over).
std::optional<double> ParsePlnCoordinate(std::string_view text, Axis axis);

// degrees in the profile form, rounded to a hundredth of a minute; a minute
// that rounds to 60 carries into the degrees. Zero is north and east.
std::string FormatPlnCoordinate(double degrees, Axis axis);

// Feet; nothing for a text that is not a signed or unsigned decimal number.
std::optional<double> ParsePlnAltitude(std::string_view text);

// feet as "+000364.00", rounded to a hundredth; more than six digits widen.
std::string FormatPlnAltitude(double feet);

// A coordinate of the XML form; nothing as ParsePlnCoordinate.
std::optional<double> ParseXmlCoordinate(std::string_view text, Axis axis);

struct WorldPosition {
    GeoPoint Position;
    double AltitudeFeet = 0;
};

// "N50° 1' 59.00\",E8° 34' 14.00\",+000364.00"; nothing where a part fails.
std::optional<WorldPosition> ParseWorldPosition(std::string_view text);

}  // namespace quorvel::viewer::plan
