#pragma once
// A plan as a GPX 1.1 route (<rte>), for navigation apps and devices: the
// plan's title as the route's name, each waypoint an <rtept> with its
// position in decimal degrees (WGS84, seven decimals: about a centimetre),
// its height in metres (<ele>), its identifier as <name>, the airfield's
// name as <desc> where there is one, and its kind as <type> (Airport, VOR,
// NDB, Intersection, User). UTF-8, the five XML characters escaped.

#include <string>
#include <string_view>

#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer::plan {

// creator: the program's name for the <gpx creator> attribute.
std::string GpxRouteText(const FlightPlan& plan, std::string_view creator);

}  // namespace quorvel::viewer::plan
