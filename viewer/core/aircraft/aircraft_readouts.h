#pragma once
// The status line's readouts of the live aircraft, in the viewer's language.
// Each takes its value in the simulator link's units (degrees, metres,
// metres per second) and shows it as pilots read it:
//
//   heading     "Steuerkurs 045°"          "Heading 045°"
//   altitude    "Höhe 3500 ft"             "Altitude 3500 ft"
//   speed       "Grundgeschwindigkeit 250 kt"  "Ground speed 250 kt"
//   to pointer  "Zum Zeiger: 12,3 NM, 275°"  "To pointer: 12.3 NM, 275°"
//   position    "Position 50,0333° N, 8,5706° O"  "Position 50.0333° N, 8.5706° E"
//
// Directions are whole degrees in three digits, from 001 to 360 (north is
// 360, as on a compass card); feet and knots whole; nautical miles with one
// decimal and degrees of a position with four, written with the language's
// decimal mark (position_text.h). A value the link did
// not give (none, or not sane) shows as "---"; so does the bearing when the
// pointer lies on the aircraft.

#include <optional>
#include <string>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"

namespace quorvel::viewer {

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerNauticalMile = 1852.0;

std::string HeadingReadout(std::optional<double> trueHeadingDegrees, Language language);
std::string AltitudeReadout(std::optional<double> metres, Language language);
std::string GroundSpeedReadout(std::optional<double> metresPerSecond, Language language);
// The great circle from the aircraft to the pointer (great_circle.h).
std::string PointerReadout(std::optional<GeoPoint> aircraft, GeoPoint pointer, Language language);
// The aircraft's own position.
std::string PositionReadout(std::optional<GeoPoint> aircraft, Language language);

// A direction in whole degrees as a compass card has it: three digits, 001 to
// 360, a direction that rounds to 0 being north, 360. Without the sign.
std::string CompassDirectionText(double degrees);

}  // namespace quorvel::viewer
