/*
 * Tests PlanEditor's changes, its undo and redo history, and how UserWaypoint numbers new points.
 * A scripted list of Steps drives one editor. Each step applies a change, and the test records the
 * plan after it, so undo and redo can be compared against those recorded states. Other tests check
 * three things: a new change drops the redo branch, a change off the route returns false and
 * leaves neither plan nor history touched, and user points take the lowest unused WPn number.
 */
#include "viewer/core/plan/plan_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::viewer::plan {
namespace {

// An airport waypoint with its name in the last field and an altitude of 364 ft, the same for
// every airport built here; the fifth field stays empty.
Waypoint Airport(const char* id, const char* name, GeoPoint position) {
    return {id, WaypointType::Airport, position, 364, {}, name};
}

const Waypoint kEgelsbach = Airport("EDFE", "Egelsbach", {49.9614, 8.6425});
const Waypoint kMunich = Airport("EDDM", "München", {48.3538, 11.7861});
// A VOR with zero altitude and no name, the point inserted into a leg by the clicked plan and the
// other tests.
const Waypoint kWuerzburg{"WUR", WaypointType::Vor, {49.7203, 9.9339}, 0, {}, {}};

// Joins the waypoint ids with single spaces, so a route reads as "WP1 EDFE EDDM" and an empty plan
// gives an empty string.
std::string Ids(const FlightPlan& plan) {
    std::string ids;
    for (const Waypoint& waypoint : plan.Waypoints) {
        ids += (ids.empty() ? "" : " ") + waypoint.Id;
    }
    return ids;
}

// Writes both endpoints as "id/name", with "-" for an absent one; an empty plan has empty names
// too, so it gives "-/ -/".
std::string Endpoints(const FlightPlan& plan) {
    return (plan.Departure ? plan.Departure->Id : "-") + "/" + plan.DepartureName + " " +
           (plan.Destination ? plan.Destination->Id : "-") + "/" + plan.DestinationName;
}

// One user action: a label for SCOPED_TRACE, the change, and what the route and endpoints must be
// afterwards. The change returns the editor's own result where the call has one and true where it
// has none.
struct Step {
    const char* what;
    std::function<bool(PlanEditor&)> change;
    const char* ids;        // the route after it
    const char* endpoints;  // departure and destination after it
};

// A plan made by clicking, step by step.
std::vector<Step> ClickedPlan() {
    return {
        {"add a user point",
         [](PlanEditor& e) {
             // UserWaypoint picks its id from the plan passed in, so on the empty plan this point
             // is WP1.
             e.Add(UserWaypoint(e.Plan(), {50, 9}));
             return true;
         },
         "WP1", "-/ -/"},
        {"add an airport",
         [](PlanEditor& e) {
             // With EDFE the only airport it becomes both departure and destination; the user
             // point ahead of it is not made an endpoint.
             e.Add(kEgelsbach);
             return true;
         },
         "WP1 EDFE", "EDFE/Egelsbach EDFE/Egelsbach"},
        {"add another",
         [](PlanEditor& e) {
             // The later airport takes over the destination while EDFE stays the departure.
             e.Add(kMunich);
             return true;
         },
         "WP1 EDFE EDDM", "EDFE/Egelsbach EDDM/München"},
        {"insert into the second leg", [](PlanEditor& e) { return e.InsertIntoLeg(1, kWuerzburg); },
         "WP1 EDFE WUR EDDM", "EDFE/Egelsbach EDDM/München"},
        {"delete the user point", [](PlanEditor& e) { return e.Delete(0); }, "EDFE WUR EDDM",
         "EDFE/Egelsbach EDDM/München"},
        {"drag the last airport away",
         [](PlanEditor& e) {
             // Replacing EDDM at index 2 leaves EDFE the only airport, so both endpoints fall back
             // to it; the new point is WP1 again because the first WP1 was deleted a step earlier.
             return e.Move(2, UserWaypoint(e.Plan(), {48.5, 11.5}));
         },
         "EDFE WUR WP1", "EDFE/Egelsbach EDFE/Egelsbach"},
        {"title",
         [](PlanEditor& e) {
             // Title and cruising altitude leave the route alone but still count as steps, each
             // with its own recorded state to undo to.
             e.SetTitle("Rundflug");
             return true;
         },
         "EDFE WUR WP1", "EDFE/Egelsbach EDFE/Egelsbach"},
        {"cruising altitude",
         [](PlanEditor& e) {
             e.SetCruisingAltitude(4500);
             return true;
         },
         "EDFE WUR WP1", "EDFE/Egelsbach EDFE/Egelsbach"},
    };
}

// Every step undone back to the empty plan and redone forward, each passing
// through the same states.
TEST(PlanEditor, EveryChangeUndoesAndRedoesThroughTheSameStates) {
    const std::vector<Step> steps = ClickedPlan();
    PlanEditor editor;
    // states[0] is the empty plan, so states[i] is the plan after step i and there is one more
    // state than steps.
    std::vector<FlightPlan> states = {editor.Plan()};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // ASSERT ends the test on a refused change, since every later step's expected route
        // assumes it took effect.
        ASSERT_TRUE(step.change(editor));
        EXPECT_EQ(Ids(editor.Plan()), step.ids);
        EXPECT_EQ(Endpoints(editor.Plan()), step.endpoints);
        states.push_back(editor.Plan());
    }
    EXPECT_EQ(editor.Plan().Title, "Rundflug");
    EXPECT_EQ(editor.Plan().CruisingAltitudeFeet, 4500);
    EXPECT_FALSE(editor.CanRedo());
    // Walks back from the last state: with eight steps there are nine states, so the first undo
    // must give states[7] and the eighth states[0].
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(editor.Plan(), states[i - 1]) << "undo to state " << i - 1;
    }
    // Once all eight changes are undone nothing is left, and a further Undo reports false.
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.Undo());
    // Redo must pass through the same recorded states in forward order, ending where the steps
    // ended.
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(editor.Redo());
        EXPECT_EQ(editor.Plan(), states[i]) << "redo to state " << i;
    }
    EXPECT_FALSE(editor.Redo());
}

// After undoing EDDM, adding WUR replaces the redo branch, so the next Undo removes WUR rather
// than bringing EDDM back.
TEST(PlanEditor, ANewChangeForgetsWhatCouldBeRedone) {
    PlanEditor editor;
    editor.Add(kEgelsbach);
    editor.Add(kMunich);
    ASSERT_TRUE(editor.Undo());
    editor.Add(kWuerzburg);
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(Ids(editor.Plan()), "EDFE WUR");
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(Ids(editor.Plan()), "EDFE");
}

TEST(PlanEditor, AChangeOffTheRouteChangesNothingAndLeavesNoHistory) {
    PlanEditor editor;
    editor.Add(kEgelsbach);
    editor.Add(kMunich);
    const FlightPlan before = editor.Plan();
    // Two waypoints make a single leg, index 0, so leg 1 is off the route; index 2 is past the end
    // for Move and Delete.
    EXPECT_FALSE(editor.InsertIntoLeg(1, kWuerzburg));  // two waypoints: leg 0 only
    EXPECT_FALSE(editor.Move(2, kWuerzburg));
    EXPECT_FALSE(editor.Delete(2));
    EXPECT_EQ(editor.Plan(), before);
    // The refused calls left no history entries, so the first Undo removes EDDM, the last accepted
    // change.
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(Ids(editor.Plan()), "EDFE");  // the undo took the last real change
}

// Only WP1 and WP3 hold numbers here; WPX, WP, XWP2 and WP2a don't block WP2, so the next point is
// WP2, not WP4.
TEST(UserWaypoint, TakesTheLowestFreeNumber) {
    FlightPlan plan;
    EXPECT_EQ(UserWaypoint(plan, {}).Id, "WP1");
    for (const char* id : {"WP1", "WP3", "WPX", "WP", "XWP2", "WP2a"}) {
        plan.Waypoints.push_back({id, WaypointType::User, {}, 0, {}, {}});
    }
    const Waypoint next = UserWaypoint(plan, {50.5, 8.25});
    EXPECT_EQ(next.Id, "WP2");
    EXPECT_EQ(next.Type, WaypointType::User);
    // The position given is kept on the new point as it was passed.
    EXPECT_DOUBLE_EQ(next.Position.Longitude, 8.25);
}

}  // namespace
}  // namespace quorvel::viewer::plan
