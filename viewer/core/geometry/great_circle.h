#pragma once
// Distance and direction over the Earth, taken as a sphere of its mean
// radius (6371.0088 km): the distance along the great circle in nautical
// miles (1852 m), and the true bearing in which that great circle leaves
// the starting point. Over Germany the sphere is within 0.5 % of the
// ellipsoid.

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

inline constexpr double kEarthRadiusNm = 6371008.8 / 1852.0;

double GreatCircleNm(GeoPoint from, GeoPoint to);

// Degrees clockwise from true north, 0 <= bearing < 360; 0 from a point to
// itself.
double InitialBearingDegrees(GeoPoint from, GeoPoint to);

}  // namespace quorvel::viewer
