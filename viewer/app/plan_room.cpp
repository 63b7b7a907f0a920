/*
 * Keeps the open plan, its flown progress and the aircraft's last reading in step. Each method
 * that changes what the map shows recomputes progress and the next-waypoint readout, then raises
 * revision_. Open goes through Close first, so a new plan never takes over the old file, the
 * flying state or the aircraft position.
 */
#include "viewer/app/plan_room.h"

namespace quorvel::viewer::app {

void PlanRoom::Open(plan::FlightPlan plan, std::string file) {
    Close();
    editor_.emplace(std::move(plan));
    file_ = std::move(file);
    progress_ = plan::StartFlying(editor_->Plan());
}

void PlanRoom::Close() {
    editor_.reset();
    file_.clear();
    progress_ = {};
    flying_ = false;
    aircraft_.reset();
    next_.reset();
    // Closing counts as a change, so the painter drops the old route.
    ++revision_;
}

void PlanRoom::Change(const std::function<void(plan::PlanEditor&)>& change) {
    if (!editor_) {
        return;
    }
    change(*editor_);
    progress_ = plan::StartFlying(editor_->Plan());
    // Without this the status line would keep the next waypoint computed for the plan before the
    // edit.
    ReadNext();
    ++revision_;
}

bool PlanRoom::DirectTo(std::size_t index) {
    if (!editor_ || !aircraft_) {
        return false;
    }
    progress_ = plan::DirectTo(editor_->Plan(), index, *aircraft_);
    ReadNext();
    ++revision_;
    return true;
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
    aircraft_ = position;
    groundSpeedKnots_ = groundSpeedKnots;
    ReadNext();
}

void PlanRoom::ReadNext() {
    next_.reset();
    if (editor_ && aircraft_) {
        next_ = plan::ReadNextWaypoint(progress_, editor_->Plan(), *aircraft_, groundSpeedKnots_);
    }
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
