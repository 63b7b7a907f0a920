#pragma once
// The aircraft as the map shows it: a jet seen from above, its nose towards
// the aircraft's true heading, in a colour that no marker of the map uses
// (the markers are red, orange, blue, green, magenta, teal and dark grey; the
// trail is magenta), outlined dark and ringed by a light halo, so that it
// stands out on the plain and the terrain map, on water and among markers at
// every zoom step. Stale, while no position comes, the same in greys.

#include <QColor>
#include <QImage>

namespace quorvel::viewer::app {

inline const QColor kAircraftFill(255, 226, 0);
inline const QColor kAircraftStaleFill(168, 168, 168);

// A square image with the aircraft's position at its centre, which holds
// the jet at any heading with its halo.
QImage AircraftSymbol(double trueHeadingDegrees, bool stale);

}  // namespace quorvel::viewer::app
