#pragma once
// The flight plan the window has open, as the route's painter and the
// status line see it: the plan with its changes (PlanEditor), the file it
// came from and how far it has been flown. Revision counts every change the
// map shows, so that the painter knows when to paint the route again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "viewer/core/plan/plan_editor.h"
#include "viewer/core/plan/plan_progress.h"
#include "viewer/core/plan/plan_readouts.h"

namespace quorvel::viewer::app {

class PlanRoom final {
  public:
    // Nothing while no plan is open.
    const plan::FlightPlan* Plan() const { return editor_ ? &editor_->Plan() : nullptr; }
    const plan::PlanEditor* Editor() const { return editor_ ? &*editor_ : nullptr; }
    const std::string& File() const { return file_; }
    const plan::PlanProgress& Progress() const { return progress_; }
    // True once the aircraft has been read with the plan open: the active
    // leg is highlighted from then on.
    bool Flying() const { return flying_; }
    std::uint64_t Revision() const { return revision_; }

    // A plan read from file (UTF-8 path; "" for a new one) replaces the one
    // open, flown from its start.
    void Open(plan::FlightPlan plan, std::string file);
    void Close();
    // A change through the editor (nothing without a plan); the plan is
    // flown from its start again, as StartFlying has it for a changed plan.
    void Change(const std::function<void(plan::PlanEditor&)>& change);
    // "Direct to" the waypoint at index from the aircraft's last position;
    // false before the aircraft was read.
    bool DirectTo(std::size_t index);
    // Where the plan was saved as .PLN: the file kept from now on.
    void SavedAs(std::string file) { file_ = std::move(file); }

    // The aircraft read at position: the next waypoint moves on past those
    // passed; groundSpeedKnots for the time to go.
    void AircraftAt(GeoPoint position, double groundSpeedKnots);

    // The status line's text: the plan's name and length and, while flown,
    // the next waypoint; "" without a plan.
    std::string StatusText(Language language) const;

  private:
    // The next waypoint from the aircraft's last position, if it was read.
    void ReadNext();

    std::optional<plan::PlanEditor> editor_;
    std::string file_;
    plan::PlanProgress progress_;
    bool flying_ = false;
    std::optional<GeoPoint> aircraft_;  // its last position read with the plan open
    double groundSpeedKnots_ = 0;
    std::optional<plan::NextWaypointReadout> next_;  // nothing after arrival
    std::uint64_t revision_ = 0;
};

}  // namespace quorvel::viewer::app
