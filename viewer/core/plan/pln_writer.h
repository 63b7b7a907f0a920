#pragma once
// A plan as the bytes of a .PLN file in the simulator's profile form,
// Windows-1252, lines ended by CR LF.
//
// A plan read from such a file is written over its SourceText: a field whose
// value still reads as the plan's keeps its bytes, so an unedited plan comes
// out byte for byte as it came in, and keys this program doesn't know stay.
// Changed fields are written in the simulator's form; waypoints past the
// plan's end are removed. A new plan gets every field, in the simulator's
// order. Characters the code page lacks become '?', line breaks blanks; a
// value with blanks or quotes at its ends is quoted, so that it reads back
// as it was.

#include <string>

#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer::plan {

std::string PlnText(const FlightPlan& plan);

}  // namespace quorvel::viewer::plan
