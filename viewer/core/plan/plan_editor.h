#pragma once
// Changing a plan on the map, each change undoable: the window owns one
// PlanEditor while a plan is open and calls these on the user's clicks,
// drags and menu commands. After every change of the route the departure
// and destination fields follow the first and last airport (FillEndpoints).
// A change that can't be made (an index off the route) changes nothing and
// leaves the history as it was; a new change forgets what could be redone.

#include <cstddef>
#include <string>
#include <vector>

#include "viewer/core/plan/flight_plan.h"

namespace quorvel::viewer::plan {

// A user point at position, named "WP" and the lowest number no waypoint of
// plan has taken.
Waypoint UserWaypoint(const FlightPlan& plan, GeoPoint position);

class PlanEditor {
  public:
    // Starts on plan (a new one, or one just read) with no history.
    explicit PlanEditor(FlightPlan plan = {});

    const FlightPlan& Plan() const { return plan_; }

    void Add(Waypoint waypoint);  // at the end of the route
    // Into leg number leg (between waypoints leg and leg + 1).
    bool InsertIntoLeg(std::size_t leg, Waypoint waypoint);
    // The waypoint at index becomes waypoint: the place it was dragged to.
    bool Move(std::size_t index, Waypoint waypoint);
    bool Delete(std::size_t index);
    void SetTitle(std::string title);
    void SetCruisingAltitude(int feet);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // False, and nothing changed, where there is nothing to undo or redo.
    bool Undo();
    bool Redo();

  private:
    void Remember();
    void RouteChanged();
    // The plan becomes from's last, kept on to; false when from is empty.
    bool StepBack(std::vector<FlightPlan>& from, std::vector<FlightPlan>& to);

    FlightPlan plan_;
    std::vector<FlightPlan> undo_;
    std::vector<FlightPlan> redo_;
};

}  // namespace quorvel::viewer::plan
