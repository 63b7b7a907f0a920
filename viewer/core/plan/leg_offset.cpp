// The cross-track and along-track forms of spherical trigonometry: from the
// angular distance to the point and the angle between its bearing and the
// leg's course at the start.

#include "viewer/core/plan/leg_offset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "viewer/core/geometry/great_circle.h"

namespace quorvel::viewer::plan {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

LegOffset OffsetFromLeg(GeoPoint from, GeoPoint to, GeoPoint point) {
    const double toStart = GreatCircleNm(from, point);
    const double length = GreatCircleNm(from, to);
    const double angle =
        (InitialBearingDegrees(from, point) - InitialBearingDegrees(from, to)) * kRadiansPerDegree;
    const double distance = toStart / kEarthRadiusNm;
    const double across = std::asin(std::clamp(std::sin(distance) * std::sin(angle), -1.0, 1.0));
    const double along = std::acos(std::clamp(std::cos(distance) / std::cos(across), -1.0, 1.0)) *
                         (std::cos(angle) < 0 ? -1 : 1);
    LegOffset offset;
    offset.AlongNm = along * kEarthRadiusNm;
    offset.AcrossNm = across * kEarthRadiusNm;
    if (offset.AlongNm < 0) {
        offset.FromLegNm = toStart;
    } else if (offset.AlongNm > length) {
        offset.FromLegNm = GreatCircleNm(to, point);
    } else {
        offset.FromLegNm = std::fabs(offset.AcrossNm);
    }
    return offset;
}

}  // namespace quorvel::viewer::plan
