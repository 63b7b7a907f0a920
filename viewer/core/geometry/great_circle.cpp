// The haversine form: exact on a sphere and well-conditioned for the short
// distances the status line shows most.

#include "viewer/core/geometry/great_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel::viewer {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double Haversine(double radians) {
    const double half = std::sin(radians / 2);
    return half * half;
}

}  // namespace

double GreatCircleNm(GeoPoint from, GeoPoint to) {
    const double fromLatitude = from.Latitude * kRadiansPerDegree;
    const double toLatitude = to.Latitude * kRadiansPerDegree;
    const double h = Haversine(toLatitude - fromLatitude) +
                     std::cos(fromLatitude) * std::cos(toLatitude) *
                         Haversine((to.Longitude - from.Longitude) * kRadiansPerDegree);
    return 2 * kEarthRadiusNm * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

double InitialBearingDegrees(GeoPoint from, GeoPoint to) {
    if (from.Latitude == to.Latitude && from.Longitude == to.Longitude) {
        return 0;  // east and north are rounding noise here, of any sign
    }
    const double fromLatitude = from.Latitude * kRadiansPerDegree;
    const double toLatitude = to.Latitude * kRadiansPerDegree;
    const double across = (to.Longitude - from.Longitude) * kRadiansPerDegree;
    const double east = std::sin(across) * std::cos(toLatitude);
    const double north = std::cos(fromLatitude) * std::sin(toLatitude) -
                         std::sin(fromLatitude) * std::cos(toLatitude) * std::cos(across);
    const double degrees = std::atan2(east, north) / kRadiansPerDegree;
    return std::fmod(degrees + 360, 360);  // a hair below 0 gives 0, not 360
}

}  // namespace quorvel::viewer
