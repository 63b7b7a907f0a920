// The viewer's own reader reads the plan, so the stand-in flies exactly the
// waypoints the viewer shows.

#include "simlink/sim/plan_route.h"

#include <fstream>
#include <iterator>

#include "base/utf8_path.h"
#include "viewer/core/plan/pln_reader.h"

namespace quorvel::simlink::sim {

base::Result<FlightRoute> ReadPlanRoute(const std::string& file) {
    // Read in binary so the reader gets the file's bytes exactly as stored, with no newline
    // translation.
    std::ifstream in(base::Utf8ToPath(file), std::ios::binary);
    if (!in) {
        return base::Error{2, file + ": can't be read"};
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto plan = viewer::plan::ReadPlan(bytes);
    if (!plan) {
        return base::Error{
            2, viewer::plan::PlanErrorText(plan.error().code, file, viewer::Language::English)};
    }
    // One flight over all waypoints, not repeated, so the aircraft lands only at the last point
    // and then stands there; each waypoint becomes a route point in the plan's order.
    FlightRoute route{.points = {}, .repeat = false, .landsAtEveryPoint = false};
    for (const viewer::plan::Waypoint& waypoint : plan.value().Waypoints) {
        route.points.push_back({waypoint.Position.Latitude, waypoint.Position.Longitude});
    }
    return route;
}

}  // namespace quorvel::simlink::sim
