// The stand-in flying a flight plan (--plan): the route read from the file,
// flown once in order, and the stand-in process serving it.

#include "simlink/sim/plan_route.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "simlink/core/aircraft.h"
#include "simlink/core/link.h"
#include "simlink/tests/stand_in.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::simlink::sim {
namespace {

// The plan's three waypoints, each written as degrees and decimal minutes, form a round trip from
// EDFE to WP1 and back; the lines end in CRLF.
constexpr const char* kPlan =
    "[flightplan]\r\n"
    "title=EDFE to EDFE\r\n"
    "waypoint.0=EDFE, A, N49* 57.68', E008* 38.55', +000364.00, \r\n"
    "waypoint.1=WP1, U, N50* 30.00', E009* 00.00', +000000.00, \r\n"
    "waypoint.2=EDFE, A, N49* 57.68', E008* 38.55', +000364.00, \r\n";

// Minutes divided by 60 and added to the degrees, as waypoint.0 writes them.
constexpr GeoPosition kEgelsbach{49 + 57.68 / 60, 8 + 38.55 / 60};

TEST(PlanRoute, IsThePlansWaypointsFlownOnce) {
    const testkit::TempFolder folder;
    const std::string file = folder.File("Rundflug.pln");
    testkit::WriteBytes(file, kPlan);
    const auto route = ReadPlanRoute(file);
    ASSERT_TRUE(route) << route.error().message;
    ASSERT_EQ(route.value().points.size(), 3u);
    // "N50* 30.00'" is 50 + 30/60, which gives 50.5.
    EXPECT_DOUBLE_EQ(route.value().points[1].latitude, 50.5);
    EXPECT_DOUBLE_EQ(route.value().points[2].longitude, kEgelsbach.longitude);
    EXPECT_FALSE(route.value().repeat);
}

TEST(PlanRoute, AFileThatIsNoPlanIsNamedWithWhatIsWrongWhere) {
    const testkit::TempFolder folder;
    const std::string damaged = folder.File("kaputt.pln");
    // waypoint.7 follows waypoint.2, and the reader rejects it on the file's sixth line because
    // waypoint.3 to waypoint.6 are missing.
    testkit::WriteBytes(damaged, std::string(kPlan) + "waypoint.7=X, U\r\n");
    const auto refused = ReadPlanRoute(damaged);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, 2);
    EXPECT_EQ(refused.error().message,
              damaged + ", line 6: waypoint.7: a waypoint before it is missing");
    const auto missing = ReadPlanRoute(folder.File("fehlt.pln"));
    ASSERT_FALSE(missing);
    // An unreadable file is reported with its path followed by ": can't be read".
    EXPECT_EQ(missing.error().message, folder.File("fehlt.pln") + ": can't be read");
}

// Out along a leg of 65.06 km and back at 100 m/s, as one flight: no landing
// at the turn; then at rest on the ground at the end, or, where the route
// repeats, flown again after the stand.
TEST(AircraftOnRoute, FliesAPlanOnceAndStandsStillAtItsLastWaypoint) {
    // At 100 m/s the 65.06 km leg takes 650.6 s, so 650.6 s is the turn and 1301.2 s the end of
    // the flight.
    FlightRoute route{{kEgelsbach, {50.5, 9}, kEgelsbach}, false, false};
    const AircraftState start = AircraftOnRoute(route, 0, 100);
    EXPECT_DOUBLE_EQ(start.position.latitude, kEgelsbach.latitude);
    EXPECT_EQ(start.groundSpeedMetresPerSecond, 100);
    EXPECT_TRUE(start.onGround) << "the takeoff roll";
    EXPECT_LT(start.headingDegrees, 30);  // north-north-east
    const AircraftState turning = AircraftOnRoute(route, 650.6, 100);
    EXPECT_NEAR(turning.position.latitude, 50.5, 0.01);
    EXPECT_FALSE(turning.onGround) << "a waypoint on the way is flown over";
    EXPECT_EQ(turning.altitudeMetres, kCruiseMetres);
    const AircraftState back = AircraftOnRoute(route, 900, 100);
    EXPECT_GT(back.headingDegrees, 180);  // on the way back
    EXPECT_LT(back.position.latitude, 50.5);
    // From 1302 s onward, which is just after the end, the aircraft rests at its last waypoint: on
    // the ground, at altitude 0 and speed 0.
    for (const double seconds : {1302.0, 5000.0}) {
        const AircraftState landed = AircraftOnRoute(route, seconds, 100);
        EXPECT_DOUBLE_EQ(landed.position.latitude, kEgelsbach.latitude) << seconds;
        EXPECT_EQ(landed.groundSpeedMetresPerSecond, 0) << seconds;
        EXPECT_TRUE(landed.onGround) << seconds;
        EXPECT_EQ(landed.altitudeMetres, 0) << seconds;
    }
    route.repeat = true;
    // For a repeating route, the end of the flight plus the stand term plus 900 s brings the
    // aircraft back to where it was at 900 s in the first round.
    EXPECT_NEAR(AircraftOnRoute(route, 1301.2 + kStandMetres / 100 + 900, 100).position.latitude,
                back.position.latitude, 1e-3);
    // A route with a single point has no leg, so the aircraft stays on that point with speed 0.
    const AircraftState alone = AircraftOnRoute(FlightRoute{{{50, 8}}, false, false}, 10, 100);
    EXPECT_EQ(alone.position.latitude, 50);
    EXPECT_EQ(alone.groundSpeedMetresPerSecond, 0);
}

TEST(PlanRoute, TheStandInFliesThePlanGivenToIt) {
    const testkit::TempFolder folder;
    const std::string file = folder.File("Rundflug.pln");
    testkit::WriteBytes(file, kPlan);
    testing::StandIn simulator({"--plan", file, "--speed", "1000000"});
    ASSERT_TRUE(simulator.Ready());
    LinkState link(simulator.Connect(), LinkTiming{2000, 10, 10, 5});
    LinkResult result = LinkResult::Ok;
    ASSERT_TRUE(OpenLink(link, 0, result));
    // At the speed given, 300 ms covers far more than the roughly 130 km round trip, so the
    // aircraft must be standing at the last waypoint.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // 300 km: long arrived
    AircraftReading reading;
    PositionTexts texts;
    ASSERT_TRUE(ReadAircraft(link, reading, texts));
    ASSERT_TRUE(reading.Position);
    EXPECT_NEAR(reading.Position->Latitude, kEgelsbach.latitude, 1e-6);
    EXPECT_NEAR(reading.Position->Longitude, kEgelsbach.longitude, 1e-6);
    EXPECT_EQ(reading.GroundSpeedMetresPerSecond, 0.0);
}

}  // namespace
}  // namespace quorvel::simlink::sim
