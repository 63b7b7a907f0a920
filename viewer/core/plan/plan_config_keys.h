#pragma once
// What config.ini keeps of the plan: the file of the plan open at the last
// exit, reopened at the next start (a file gone or refused by then opens no
// plan); kept in the view's section beside the view itself.

#include <string_view>

#include "viewer/core/config/config_keys.h"

namespace quorvel::viewer::plan {

// In kViewSection: the full path; empty for none.
inline constexpr std::string_view kPlanFileKey = "FlightPlanFile";

}  // namespace quorvel::viewer::plan
