#pragma once
// Reading a flight-plan file's bytes into a plan: the simulator's profile
// form ([flightplan] with waypoint.0, waypoint.1, ...) in Windows-1252, or the
// later XML form (pln_xml_reader.h), told apart by a '<' at the start.
// A file is read whole or refused: the first fault found is the error, and
// no part of the plan is given with it.

#include <string_view>

#include "base/result.h"
#include "viewer/core/plan/flight_plan.h"
#include "viewer/core/plan/plan_error.h"

namespace quorvel::viewer::plan {

// The plan of a file's bytes, either form; a refusal carries its PlanError.
base::Result<FlightPlan, PlanError> ReadPlan(std::string_view bytes);

// The profile form only. Missing or empty fields read as empty (cruising
// altitude 0, no departure or destination); the plan keeps bytes as its
// SourceText.
base::Result<FlightPlan, PlanError> ReadPlnText(std::string_view bytes);

}  // namespace quorvel::viewer::plan
