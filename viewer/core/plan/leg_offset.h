#pragma once
// Where a point lies beside a leg flown along the great circle from one
// point to another, on the same sphere as great_circle.h.

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer::plan {

struct LegOffset {
    double AlongNm = 0;    // from the leg's start, past its foot on the leg's great circle;
                           // negative behind the start
    double AcrossNm = 0;   // from the great circle, right of the course positive
    double FromLegNm = 0;  // the shortest way to the leg itself, its ends included
};

LegOffset OffsetFromLeg(GeoPoint from, GeoPoint to, GeoPoint point);

}  // namespace quorvel::viewer::plan
