#pragma once
// The plan's texts in the viewer's language, as the map and the status line
// show them (directions and numbers as aircraft_readouts.h writes them):
//
//   plan      "Flugplan: Rundflug, 161,5 NM"   "Flight plan: Rundflug, 161.5 NM"
//   next      "Nächster: WUR 23,4 NM 127° 12 min"   "Next: WUR 23.4 NM 127° 12 min"
//   leg       "127° 45,2 NM"
//
// Times to go are whole minutes below an hour, hours and minutes beyond
// ("1:05 h"); a time without a ground speed, and a next waypoint there is
// none of, shows as "---".

#include <optional>
#include <string>

#include "viewer/core/language.h"
#include "viewer/core/plan/flight_plan.h"
#include "viewer/core/plan/plan_legs.h"
#include "viewer/core/plan/plan_progress.h"

namespace quorvel::viewer::plan {

// The title ("ohne Titel" / "untitled" for none) and the route's length.
std::string PlanStatusText(const FlightPlan& plan, Language language);

std::string NextWaypointText(const std::optional<NextWaypointReadout>& next, Language language);

// A leg's label on the map: its true course and length.
std::string LegLabel(const Leg& leg, Language language);

// "12 min", "1:05 h", "---".
std::string TimeToGoText(std::optional<double> minutes);

}  // namespace quorvel::viewer::plan
