#pragma once
// The later XML form of plan files: <SimBase.Document> holding one
// <FlightPlan.FlightPlan> with Title, FPType, RouteType, CruisingAlt,
// DepartureID/DepartureLLA, DestinationID/DestinationLLA, Descr,
// DepartureName, DestinationName and the route as <ATCWaypoint id="...">
// elements with ATCWaypointType (Airport, VOR, NDB, Intersection, User),
// WorldPosition ("N50° 1' 59.00\",E8° 34' 14.00\",+000364.00") and
// ATCAirway. Text is UTF-8. Read only: plans are saved in the profile form.

#include <string_view>

#include "base/result.h"
#include "viewer/core/plan/flight_plan.h"
#include "viewer/core/plan/plan_error.h"

namespace quorvel::viewer::plan {

// The plan, without SourceText, or the first fault with its line.
base::Result<FlightPlan, PlanError> ReadXmlPlan(std::string_view bytes);

}  // namespace quorvel::viewer::plan
