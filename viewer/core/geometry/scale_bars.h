#pragma once
// The scale bars: round lengths (1, 2 or 5 times a power of ten) in
// kilometres and nautical miles, east-west and north-south, at the scale of
// one latitude. The frame is linear in degrees, so a kilometre east-west
// takes more of the map the further north it lies and more than a
// kilometre north-south: each direction has bars of its own.

#include <string_view>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"

namespace quorvel::viewer {

enum class ScaleUnit { Kilometres, NauticalMiles };
enum class ScaleDirection { EastWest, NorthSouth };

struct ScaleBar {
    double Length = 0;  // in its unit
    double Twips = 0;   // on the canvas, along its direction
    ScaleUnit Unit = ScaleUnit::Kilometres;
    ScaleDirection Direction = ScaleDirection::EastWest;
};

// The longest round length whose bar is at most longest twips, at
// twipsPerUnit twips for one unit.
double RoundLength(double twipsPerUnit, double longest);

struct ScaleBars {
    ScaleBar AcrossKilometres, AcrossMiles;  // east-west
    ScaleBar DownKilometres, DownMiles;      // north-south
};

// The bars at latitude on canvas, each at most longestAcross (east-west) or
// longestDown (north-south) twips long.
ScaleBars ScaleBarsAt(TwipSize canvas, double latitude, double longestAcross, double longestDown);

// "km" or "NM".
std::string_view UnitText(ScaleUnit unit);
// "O–W" / "E–W" for east-west, "N–S" for north-south.
std::string_view DirectionText(ScaleDirection direction, Language language);

}  // namespace quorvel::viewer
