/*
 * Builds the plan's readouts as display strings, choosing German or English words by Language and
 * leaving numbers and courses to LanguageNumberText and CompassDirectionText. TimeToGoText also
 * feeds the next-waypoint line, so its dash placeholder and hour format appear there too.
 */
#include "viewer/core/plan/plan_readouts.h"

#include <algorithm>
#include <cmath>

#include "viewer/core/aircraft/aircraft_readouts.h"
#include "viewer/core/aircraft/position_text.h"

namespace quorvel::viewer::plan {
namespace {

constexpr char kDegreeSign[] = "°";
constexpr char kMissing[] = "---";

bool German(Language language) {
    return language == Language::German;
}

}  // namespace

std::string TimeToGoText(std::optional<double> minutes) {
    // An empty, infinite or NaN time shows as the dash rather than as a number.
    if (!minutes || !std::isfinite(*minutes)) {
        return kMissing;
    }
    // Negatives are clamped to 0 before rounding, and the choice between minutes and hours uses
    // the rounded value: 59.6 becomes 60 and shows "1:00 h", and -3 shows "0 min".
    const long long whole = std::llround(std::max(*minutes, 0.0));
    if (whole < 60) {
        return std::to_string(whole) + " min";
    }
    // Minutes are padded to two digits: for 65, rest is "5", one '0' is added, and the result is
    // "1:05 h".
    const std::string rest = std::to_string(whole % 60);
    return std::to_string(whole / 60) + ":" + std::string(2 - rest.size(), '0') + rest + " h";
}

std::string PlanStatusText(const FlightPlan& plan, Language language) {
    const std::string title = !plan.Title.empty() ? plan.Title
                              : German(language)  ? "ohne Titel"
                                                  : "untitled";
    return (German(language) ? "Flugplan: " : "Flight plan: ") + title + ", " +
           LanguageNumberText(RouteLengthNm(plan), 1, language) + " NM";
}

std::string NextWaypointText(const std::optional<NextWaypointReadout>& next, Language language) {
    const std::string label = German(language) ? "Nächster: " : "Next: ";
    if (!next) {
        return label + kMissing;
    }
    return label + next->Id + " " + LanguageNumberText(next->DistanceNm, 1, language) + " NM " +
           CompassDirectionText(next->BearingDegrees) + kDegreeSign + " " +
           TimeToGoText(next->MinutesToNext);
}

std::string LegLabel(const Leg& leg, Language language) {
    return CompassDirectionText(leg.TrueCourse) + kDegreeSign + " " +
           LanguageNumberText(leg.DistanceNm, 1, language) + " NM";
}

}  // namespace quorvel::viewer::plan
