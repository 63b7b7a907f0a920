/*
 * Tests course and distance along a plan's legs, and tracking a flight along the route. A
 * PlanProgress is started from a plan or made by a direct-to, then advanced with each aircraft
 * position. The tests pin down three things: when a waypoint counts as passed, that a direct-to
 * flies from the aircraft's position instead of the planned leg, and what the next-waypoint
 * readout gives at a ground speed. Expected courses and distances come from known geodesic
 * figures, allowing for the sphere's error.
 */
#include "viewer/core/plan/plan_progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "viewer/core/plan/plan_legs.h"

namespace quorvel::viewer::plan {
namespace {

// Frankfurt and Munich converted from degrees, minutes and seconds to decimal degrees.
constexpr GeoPoint kFrankfurt{50 + 1.0 / 60 + 59.0 / 3600, 8 + 34.0 / 60 + 14.0 / 3600};
constexpr GeoPoint kMunich{48 + 21.0 / 60 + 14.0 / 3600, 11 + 47.0 / 60 + 10.0 / 3600};

// Builds a route of user points named P0, P1, ... so readouts can be checked by id.
FlightPlan Route(std::vector<GeoPoint> points) {
    FlightPlan plan;
    for (std::size_t i = 0; i < points.size(); ++i) {
        plan.Waypoints.push_back(
            {"P" + std::to_string(i), WaypointType::User, points[i], 0, {}, {}});
    }
    return plan;
}

// Against the WGS84 geodesic (161.79 NM, 127.32 degrees): the sphere is within
// its stated 0.5 %, and both directions are the same leg.
TEST(PlanLegs, FrankfurtToMunichHasItsKnownCourseAndDistance) {
    // Out and back over the same two points gives two legs of equal length, the second starting
    // where the first ends.
    const FlightPlan plan = Route({kFrankfurt, kMunich, kFrankfurt});
    const auto legs = PlanLegs(plan);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_NEAR(legs[0].DistanceNm, 161.79, 161.79 * 0.005);
    EXPECT_NEAR(legs[0].TrueCourse, 127.32, 0.2);
    EXPECT_NEAR(legs[1].TrueCourse, 309.9, 0.2);  // not the reverse of 127: a great circle
    EXPECT_DOUBLE_EQ(legs[1].DistanceNm, legs[0].DistanceNm);
    EXPECT_EQ(legs[1].From, 1u);
    // StartNm of a leg is the distance flown before it, here the whole first leg.
    EXPECT_DOUBLE_EQ(legs[1].StartNm, legs[0].DistanceNm);
    EXPECT_DOUBLE_EQ(RouteLengthNm(plan), 2 * legs[0].DistanceNm);
    // RouteNmFrom(plan, i) is what remains from waypoint i to the end: from 1 the return leg, from
    // the last waypoint 0.
    EXPECT_DOUBLE_EQ(RouteNmFrom(plan, 1), legs[0].DistanceNm);
    EXPECT_EQ(RouteNmFrom(plan, 2), 0);
    // One waypoint makes no leg, and an empty plan has length 0.
    EXPECT_TRUE(PlanLegs(Route({kFrankfurt})).empty());
    EXPECT_EQ(RouteLengthNm(Route({})), 0);
}

// A route north along 9° E, then east along 51° N: one minute of latitude is
// a nautical mile.
const FlightPlan kRoute = Route({{50, 9}, {51, 9}, {51, 10}});

// One aircraft position, with the next waypoint and arrival state that a single AdvancePlan from
// the start must give.
struct PassCase {
    const char* what;
    GeoPoint aircraft;
    std::size_t next;  // after AdvancePlan from the start
    bool arrived;
};

TEST(AdvancePlan, PassesAWaypointWithinHalfAMileOrAbeam) {
    // Positions sit around waypoint 1 at (51, 9). A latitude offset of x/60 degree is x NM, and a
    // longitude offset is divided by cos 51° to be in NM. So 0.51/60 short is just over half a
    // mile and doesn't pass, while 0.49/60 does; 0.06° of longitude is about 2.3 NM to the side.
    const PassCase cases[] = {
        {"at the start", {50, 9}, 1, false},
        {"short of the first turn", {51 - 0.51 / 60, 9}, 1, false},
        {"within half a mile short of it", {51 - 0.49 / 60, 9}, 2, false},
        {"half a mile to its side",
         {51, 9 + 0.49 / 60 / std::cos(51 * std::numbers::pi / 180)},
         2,
         false},
        {"two miles to the side, not yet abeam", {51 - 0.1 / 60, 9.06}, 1, false},
        {"two miles to the side, past abeam", {51 + 0.1 / 60, 8.94}, 2, false},
        {"far beyond, past abeam of both", {52, 11}, 2, true},
        {"abeam of the last, not of the next: waits for it", {50.5, 10.2}, 1, false},
        {"behind the start", {49.5, 9}, 1, false},
    };
    // Each case starts fresh, where Next is 1, so AdvancePlan must report a change just when Next
    // moved or the flight arrived.
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlanProgress progress = StartFlying(kRoute);
        const bool changed = AdvancePlan(progress, kRoute, c.aircraft);
        EXPECT_EQ(progress.Next, c.next);
        EXPECT_EQ(progress.Arrived, c.arrived);
        EXPECT_EQ(changed, c.next != 1 || c.arrived);
    }
}

TEST(AdvancePlan, DirectToFliesFromTheAircraftAndMovesOnFromThere) {
    const GeoPoint aircraft{50.2, 9.5};
    PlanProgress progress = DirectTo(kRoute, 2, aircraft);
    EXPECT_EQ(progress.Next, 2u);
    EXPECT_TRUE(progress.Direct);
    // During a direct-to there is no active leg, since the aircraft flies from its own position,
    // not along a planned leg.
    EXPECT_FALSE(ActiveLeg(progress));
    // Abeam of waypoint 1 on the planned leg, yet it is not flown to: nothing.
    EXPECT_FALSE(AdvancePlan(progress, kRoute, {50.6, 9.7}));
    // 0.3/60 degree of longitude at 51° N is about 0.19 NM, within half a mile of the last
    // waypoint, so the flight arrives.
    EXPECT_TRUE(AdvancePlan(progress, kRoute, {51, 10 - 0.3 / 60}));
    EXPECT_TRUE(progress.Arrived);
    // After arrival there is no next waypoint to read out.
    EXPECT_FALSE(ReadNextWaypoint(progress, kRoute, {51, 10}, 100));
    EXPECT_EQ(DirectTo(kRoute, 9, aircraft).Next, 2u);  // clamped into the route
    // An empty route counts as arrived at once, even for a direct-to.
    EXPECT_TRUE(DirectTo(Route({}), 0, aircraft).Arrived);
}

// The active leg is the one ending at Next: Next 1 gives leg 0. Passing (51, 9) makes leg 1 active
// and moves LegStart to that waypoint. Reaching the last waypoint leaves no leg.
TEST(AdvancePlan, TheActiveLegFollowsTheNextWaypoint) {
    PlanProgress progress = StartFlying(kRoute);
    EXPECT_EQ(ActiveLeg(progress), 0u);
    AdvancePlan(progress, kRoute, {51, 9});
    EXPECT_EQ(ActiveLeg(progress), 1u);
    EXPECT_EQ(progress.LegStart.Latitude, 51);
    AdvancePlan(progress, kRoute, {51, 10});
    EXPECT_FALSE(ActiveLeg(progress));
    // A single waypoint is still something to fly to, so Next is 0 and the flight hasn't arrived;
    // with no waypoints it has.
    const PlanProgress single = StartFlying(Route({{50, 9}}));
    EXPECT_EQ(single.Next, 0u);
    EXPECT_FALSE(single.Arrived);
    EXPECT_TRUE(StartFlying(Route({})).Arrived);
}

TEST(ReadNextWaypoint, GivesDistanceBearingAndTimeAtGroundSpeed) {
    const FlightPlan plan = Route({kFrankfurt, kMunich, {48.5, 12}});
    const PlanProgress progress = StartFlying(plan);
    // At 120 kt the aircraft covers 2 NM a minute. Standing on P0, the remaining distance is the
    // whole route length.
    const auto readout = ReadNextWaypoint(progress, plan, kFrankfurt, 120);
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->Index, 1u);
    EXPECT_EQ(readout->Id, "P1");
    EXPECT_NEAR(readout->DistanceNm, 161.79, 161.79 * 0.005);
    EXPECT_NEAR(readout->BearingDegrees, 127.32, 0.2);
    ASSERT_TRUE(readout->MinutesToNext);
    EXPECT_NEAR(*readout->MinutesToNext, readout->DistanceNm / 2, 1e-9);  // 2 NM a minute
    EXPECT_NEAR(readout->RemainingNm, RouteLengthNm(plan), 1e-9);
    EXPECT_NEAR(*readout->MinutesToDestination, readout->RemainingNm / 2, 1e-9);
    // At zero, a crawl of 0.5 kt, a negative or a NaN ground speed no time is given, while the
    // distance and bearing still are.
    for (const double slow : {0.0, 0.5, -10.0, std::nan("")}) {
        const auto standing = ReadNextWaypoint(progress, plan, kFrankfurt, slow);
        ASSERT_TRUE(standing);
        EXPECT_FALSE(standing->MinutesToNext) << slow;
        EXPECT_FALSE(standing->MinutesToDestination) << slow;
    }
    FlightPlan shorter = plan;
    shorter.Waypoints.resize(1);  // edited under the flight
    // With the route cut below the progress's next index, no readout is given rather than reading
    // past the end.
    EXPECT_FALSE(ReadNextWaypoint(progress, shorter, kFrankfurt, 120));
}

}  // namespace
}  // namespace quorvel::viewer::plan
