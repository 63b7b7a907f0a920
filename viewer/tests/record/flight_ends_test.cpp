// A flight's ends: the nearest airfield of the database within 3 km, else
// the place in degrees; and what the logbook's line sums up.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "viewer/core/record/airfields.h"
#include "viewer/core/record/logged_flight.h"
#include "viewer/tests/fixture_database.h"
#include "viewer/tests/record/track_script.h"

namespace quorvel::viewer::record {
namespace {

// Checks how a flight's ends are found and shown. NearestAirfield returns the closest airfield
// only when it lies within 3 km. ReadAirfields loads that list from a database's Airfields table.
// EndText writes an end as a name or as degrees, and SummariseFlight turns a span that FlightsIn
// finds into a LoggedFlight. kMetresPerDegree is a mean Earth radius of 6371008.8 m times pi/180,
// about 111195 m per degree of latitude, so test places can be set in metres.
constexpr double kMetresPerDegree = 6371008.8 * 3.14159265358979323846 / 180;

// Moves due north, so only the latitude changes, by metres / 111195. 2990 m adds about 0.02689°
// and 3010 m about 0.02707°, just either side of the 3 km limit.
GeoPoint North(GeoPoint from, double metres) {
    return {from.Latitude + metres / kMetresPerDegree, from.Longitude};
}

const std::vector<Airfield> kAirfields = {
    {"Frankfurt Main", "EDDF", {50.033, 8.57}},
    {"Egelsbach", "EDFE", {49.96, 8.64}},
    {"München", "EDDM", {48.35, 11.78}},
};

TEST(NearestAirfield, IsTheNearestWithinThreeKilometres) {
    const GeoPoint eddf{50.033, 8.57};
    const struct {
        const char* name;
        GeoPoint at;
        const char* found;  // nullptr: none
    } cases[] = {
        {"OnTheField", eddf, "EDDF"},
        {"JustWithinReach", North(eddf, 2990), "EDDF"},
        {"JustBeyondReach", North(eddf, 3010), nullptr},
        {"NearerToEgelsbach", {49.975, 8.63}, "EDFE"},
        {"NowhereNear", {52.0, 10.0}, nullptr},
        {"Munich", {48.351, 11.781}, "EDDM"},
    };
    for (const auto& c : cases) {
        const auto found = NearestAirfield(kAirfields, c.at);
        // ASSERT ends the whole test at the first case that disagrees about whether an airfield is
        // found, so Identifier is compared only when both sides expect one.
        ASSERT_EQ(found.has_value(), c.found != nullptr) << c.name;
        if (found) {
            EXPECT_EQ(found->Identifier, c.found) << c.name;
        }
    }
    EXPECT_FALSE(NearestAirfield({}, eddf)) << "without a database, no airfield";
}

TEST(NearestAirfield, ReadsTheAirfieldsAsTheirLayerDoes) {
    viewer::testing::FixtureDatabase database;
    // EDDF's position comes as text with a decimal comma and EDFE's as numbers, and both must be
    // read. The XXXX row and the row with a NULL latitude must not appear among the two results.
    database.Exec(
        "INSERT INTO Airfields VALUES ('Frankfurt Main', 'EDDF', 11, '50,033', '8,57');"
        "INSERT INTO Airfields VALUES ('Egelsbach', 'EDFE', 15, 49.96, 8.64);"
        "INSERT INTO Airfields VALUES ('Not an airfield', 'XXXX', 17, 50.5, 8.5);"
        "INSERT INTO Airfields VALUES ('Nowhere', 'YYYY', 12, NULL, 8.5);");
    viewer::testing::StateOn on(database);
    const std::vector<Airfield> airfields = ReadAirfields(on.state);
    ASSERT_EQ(airfields.size(), 2u);
    EXPECT_EQ(airfields[0].Identifier, "EDDF");
    EXPECT_DOUBLE_EQ(airfields[0].Position.Latitude, 50.033);
    EXPECT_DOUBLE_EQ(airfields[1].Position.Longitude, 8.64);
    ViewerState closed;
    EXPECT_TRUE(ReadAirfields(closed).empty());
}

TEST(EndText, NamesTheAirfieldOrThePlace) {
    const struct {
        FlightEnd end;
        bool german;
        const char* text;
    } cases[] = {
        {{{50.033, 8.57}, "Frankfurt Main", "EDDF"}, false, "Frankfurt Main (EDDF)"},
        {{{50.033, 8.57}, "Feldkirchen", ""}, true, "Feldkirchen"},
        {{{50.03331, 8.57064}, "", ""}, false, "50.0333° N 8.5706° E"},
        {{{50.03331, 8.57064}, "", ""}, true, "50,0333° N 8,5706° O"},
        {{{-33.94615, -151.17726}, "", ""}, false, "33.9462° S 151.1773° W"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EndText(c.end, c.german), c.text);
    }
}

TEST(SummariseFlight, SumsTheFlightFromTakeoffToLanding) {
    // The script's aircraft moves 0.001° east a second at 50° N and climbs
    // 10 m a second.
    std::vector<TrackEntry> track = testing::ScriptedTrack("G20 A100 L30 A100 G30");
    const std::vector<Airfield> airfields = {{"Start", "STRT", {50.0, 8.02}},
                                             {"Ziel", "", {50.0, 8.05}}};
    const FlightSpan span = FlightsIn(track).at(0);
    const LoggedFlight flight = SummariseFlight(track, span, airfields);
    // Takeoff is the end of G20, 20 s in. The end is 20 + 100 + 30 + 100 = 250 s in, where the
    // last ground run starts, so the aircraft is airborne for 230 s.
    EXPECT_EQ(flight.TakeoffUtcMilliseconds, testing::kScriptStart + 20000);
    EXPECT_EQ(flight.EndUtcMilliseconds, testing::kScriptStart + 250000);
    EXPECT_EQ(flight.AirborneMilliseconds(), 230000);
    EXPECT_EQ(flight.From.Identifier, "STRT");
    // Landing at 8.25° E is 0.2° of longitude from Ziel at 8.05° E, about 0.2 × 71475 m ≈ 14.3 km
    // at 50° N. That is beyond 3 km, so To keeps only its position.
    EXPECT_EQ(flight.To.Name, "") << "8.25° E lies 14 km from Ziel";
    EXPECT_DOUBLE_EQ(flight.To.Position.Longitude, 8.25);
    // A degree of longitude at 50° N is 111195 × cos 50° ≈ 71475 m, so 0.001° a second is about
    // 71.5 m/s, and 230 s make about 16439 m.
    const double metresPerSecond = 0.001 * kMetresPerDegree * std::cos(50.0 * 3.14159265 / 180);
    EXPECT_NEAR(flight.DistanceMetres, 230 * metresPerSecond, 1.0)
        << "across the lost link's gap too";
    EXPECT_DOUBLE_EQ(flight.HighestMetres.value_or(0), 2000.0);
}

}  // namespace
}  // namespace quorvel::viewer::record
