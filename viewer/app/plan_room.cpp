#include "viewer/app/plan_room.h"

namespace quorvel::viewer::app {

void PlanRoom::Open(plan::FlightPlan plan, std::string file) {
    editor_.emplace(std::move(plan));
    file_ = std::move(file);
    progress_ = plan::StartFlying(editor_->Plan());
    flying_ = false;
    next_.reset();
    ++revision_;
}

void PlanRoom::Close() {
    editor_.reset();
    file_.clear();
    progress_ = {};
    flying_ = false;
    next_.reset();
    ++revision_;
}

void PlanRoom::AircraftAt(GeoPoint position, double groundSpeedKnots) {
    if (!editor_) {
        return;
    }
    const plan::FlightPlan& plan = editor_->Plan();
    // The first reading highlights the active leg.
    if (plan::AdvancePlan(progress_, plan, position) || !flying_) {
        ++revision_;
    }
    flying_ = true;
    next_ = plan::ReadNextWaypoint(progress_, plan, position, groundSpeedKnots);
}

std::string PlanRoom::StatusText(Language language) const {
    if (!editor_) {
        return {};
    }
    std::string text = plan::PlanStatusText(editor_->Plan(), language);
    if (Flying()) {
        text += "   ";
        text += plan::NextWaypointText(next_, language);
    }
    return text;
}

}  // namespace quorvel::viewer::app
