#pragma once
// A flight plan's file on disk: read whole and read as a plan, or refused
// with the line that says why (in the window's language); written whole to
// a new file that then takes the old one's place, so that a failed save
// never leaves half a plan behind.

#include <QString>
#include <optional>
#include <string>

#include "viewer/core/language.h"
#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer::app {

struct PlanFileRead {
    std::optional<plan::FlightPlan> Plan;  // nothing when refused
    QString Refusal;                       // why, naming the file and its line
};

PlanFileRead ReadPlanFile(const QString& path, Language language);

// False when the file couldn't be written; the old one is then as it was.
bool WriteWhole(const QString& path, const std::string& bytes);

}  // namespace quorvel::viewer::app
