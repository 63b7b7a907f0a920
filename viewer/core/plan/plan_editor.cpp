// Each change keeps the whole plan before it: a plan is a few kilobytes, and
// a copy can't get out of step with the change the way an inverse could.

#include "viewer/core/plan/plan_editor.h"

#include <charconv>
#include <set>

namespace quorvel::viewer::plan {
namespace {

// Automatically named user points are "WP" followed by a decimal number.
constexpr std::string_view kUserPrefix = "WP";

}  // namespace

// Collects the numbers used by ids of the form WP<digits> and takes the lowest free one from 1 up.
// With WP1, WP02 and WP3 present, 02 counts as 2 and the result is WP4. Ids such as WP1A are
// ignored, because the parse must use every character after the prefix.
Waypoint UserWaypoint(const FlightPlan& plan, GeoPoint position) {
    std::set<int> taken;
    for (const Waypoint& waypoint : plan.Waypoints) {
        const std::string_view id = waypoint.Id;
        if (!id.starts_with(kUserPrefix)) {
            continue;
        }
        int number = 0;
        const std::string_view digits = id.substr(kUserPrefix.size());
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size()) {
            taken.insert(number);
        }
    }
    int free = 1;
    while (taken.contains(free)) {
        ++free;
    }
    // The new point has altitude 0, no airway and no name.
    return Waypoint{
        std::string(kUserPrefix) + std::to_string(free), WaypointType::User, position, 0, {}, {}};
}

PlanEditor::PlanEditor(FlightPlan plan) : plan_(std::move(plan)) {}

// Runs before every change: the current plan goes onto undo_ and redo_ is dropped, since the
// redone plans no longer follow from the new one.
void PlanEditor::Remember() {
    undo_.push_back(plan_);
    redo_.clear();
}

// Only route edits call this. Title and altitude changes leave the departure and destination
// fields as they are.
void PlanEditor::RouteChanged() {
    FillEndpoints(plan_);
}

void PlanEditor::Add(Waypoint waypoint) {
    Remember();
    plan_.Waypoints.push_back(std::move(waypoint));
    RouteChanged();
}

bool PlanEditor::InsertIntoLeg(std::size_t leg, Waypoint waypoint) {
    // leg + 1 must be a waypoint index, so n waypoints have legs 0 to n-2. Returning here comes
    // before Remember, so the history is untouched.
    if (leg + 1 >= plan_.Waypoints.size()) {
        return false;
    }
    Remember();
    plan_.Waypoints.insert(plan_.Waypoints.begin() + static_cast<std::ptrdiff_t>(leg + 1),
                           std::move(waypoint));
    RouteChanged();
    return true;
}

bool PlanEditor::Move(std::size_t index, Waypoint waypoint) {
    if (index >= plan_.Waypoints.size()) {
        return false;
    }
    Remember();
    plan_.Waypoints[index] = std::move(waypoint);
    RouteChanged();
    return true;
}

bool PlanEditor::Delete(std::size_t index) {
    if (index >= plan_.Waypoints.size()) {
        return false;
    }
    Remember();
    plan_.Waypoints.erase(plan_.Waypoints.begin() + static_cast<std::ptrdiff_t>(index));
    RouteChanged();
    return true;
}

void PlanEditor::SetTitle(std::string title) {
    Remember();
    plan_.Title = std::move(title);
}

void PlanEditor::SetCruisingAltitude(int feet) {
    Remember();
    plan_.CruisingAltitudeFeet = feet;
}

// The current plan is moved onto to before from's last replaces it, so Undo followed by Redo gives
// back the same plan. No FillEndpoints is needed, because each kept plan already has its own
// endpoints.
bool PlanEditor::StepBack(std::vector<FlightPlan>& from, std::vector<FlightPlan>& to) {
    if (from.empty()) {
        return false;
    }
    to.push_back(std::move(plan_));
    plan_ = std::move(from.back());
    from.pop_back();
    return true;
}

bool PlanEditor::Undo() {
    return StepBack(undo_, redo_);
}

bool PlanEditor::Redo() {
    return StepBack(redo_, undo_);
}

}  // namespace quorvel::viewer::plan
