#pragma once
// The obstacles along a plan: those of the object database within a
// corridor on each side of the route, read as the map's obstacle layer reads
// them (place_rows.h: the same query, the positions deciphered with the
// state's key and read with its decimal separator), so the list holds what
// the map shows.

#include <cstddef>
#include <string>
#include <vector>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/layers/marker_pool.h"
#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::plan {

inline constexpr double kDefaultCorridorNm = 1.0;

struct RouteObstacle {
    MarkerSource Source;  // the row the obstacle layer's drawer walks
    int Typ = 0;          // 1 to 10
    std::string Name;
    GeoPoint Position;
    std::size_t Leg = 0;  // the leg it lies beside, as PlanLegs counts
    double AlongNm = 0;   // from the route's start to its foot on the leg
    double AcrossNm = 0;  // from the leg, right of the course positive
};

// Each obstacle within corridorNm of a leg (its ends included), at the
// first leg that near; ordered by distance along the route. Nothing when
// the database can't be read or the plan has fewer than two waypoints.
std::vector<RouteObstacle> ObstaclesAlongRoute(ViewerState& state, const FlightPlan& plan,
                                               double corridorNm = kDefaultCorridorNm);

}  // namespace quorvel::viewer::plan
