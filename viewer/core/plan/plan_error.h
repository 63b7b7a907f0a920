#pragma once
// Why a plan file was refused and where: the window shows the line that
// PlanErrorText makes, in the viewer's language, and shows no plan.

#include <cstddef>
#include <string>
#include <string_view>

#include "viewer/core/language.h"

namespace quorvel::viewer::plan {

enum class PlanProblem {
    NotAPlan,         // no [flightplan] section, no <FlightPlan.FlightPlan>
    NoWaypoints,      // a plan without a route
    MissingWaypoint,  // waypoint.N after a gap, or an index that is no number
    TooFewParts,      // fewer comma-parted fields than the entry needs
    BadType,          // a waypoint type other than A, V, N, I, U
    BadLatitude,
    BadLongitude,
    BadAltitude,
    BadCruisingAltitude,
    BadXml,  // an element not closed, or text that is no XML
};

struct PlanError {
    std::size_t Line = 1;  // counted from 1
    PlanProblem Problem = PlanProblem::NotAPlan;
    std::string Field;  // the key or element at fault; may be empty

    friend bool operator==(const PlanError&, const PlanError&) = default;
};

// "EDDF-EDDM.pln, line 7: waypoint.3: the latitude can't be read" or in
// German "EDDF-EDDM.pln, Zeile 7: waypoint.3: Die Breite ist nicht lesbar".
std::string PlanErrorText(const PlanError& error, std::string_view fileName, Language language);

}  // namespace quorvel::viewer::plan
