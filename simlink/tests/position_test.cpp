// The aircraft's position: the simulator's units, their text form, and the
// readers over a link.

#include "simlink/core/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "simlink/sim/flight_route.h"
#include "simlink/tests/case_name.h"
#include "simlink/tests/fake_transport.h"
#include "testkit/german_numbers.h"

namespace quorvel::simlink {
namespace {

// One case, made of a reader, the raw simulator integer and the degrees it must give. The name is
// printed as the case name through QUORVEL_PRINT_CASE_NAME and testing::CaseName().
struct Conversion {
    const char* name;
    double (*convert)(std::int64_t);
    std::int64_t value;
    double degrees;
};
QUORVEL_PRINT_CASE_NAME(Conversion)

class ConversionTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ConversionTest, GivesTheDegrees) {
    // An absolute tolerance of 1e-12 degrees, well below the fifteen significant digits
    // GeneralNumberText shows, so the text form also comes out exact.
    EXPECT_NEAR(GetParam().convert(GetParam().value), GetParam().degrees, 1e-12);
}

// The south case is the exact negation of the north one and must give exactly -52.5. So the
// readers keep the sign symmetric, and zero must stay zero.
INSTANTIATE_TEST_SUITE_P(
    Values, ConversionTest,
    ::testing::Values(Conversion{"Latitude52_5", LatitudeDegrees, 25058360339114668, 52.5},
                      Conversion{"Longitude6", LongitudeDegrees, 307445734561825856, 6.0},
                      Conversion{"LongitudeWest", LongitudeDegrees, -6266768889485216768, -122.3},
                      Conversion{"LatitudeSouth", LatitudeDegrees, -25058360339114668, -52.5},
                      Conversion{"LatitudeZero", LatitudeDegrees, 0, 0.0},
                      Conversion{"LatitudePole", LatitudeDegrees, 42957189152768000, 90.0}),
    testing::CaseName());

// The separator is passed in, not taken from the locale. The expected strings show at most fifteen
// significant digits: 1/3 gives fifteen threes. Tiny values switch to exponent form with a capital
// E, and whole numbers get no decimal point.
TEST(GeneralNumberText, UsesTheGivenSeparatorAndAtMostFifteenDigits) {
    EXPECT_EQ(GeneralNumberText(LatitudeDegrees(25058360339114668), ','), "52,5");
    EXPECT_EQ(GeneralNumberText(LatitudeDegrees(25058360339114668), '.'), "52.5");
    EXPECT_EQ(GeneralNumberText(LongitudeDegrees(-6266768889485216768), '.'), "-122.3");
    EXPECT_EQ(GeneralNumberText(0.0, ','), "0");
    EXPECT_EQ(GeneralNumberText(1.0 / 3.0, '.'), "0.333333333333333");
    EXPECT_EQ(GeneralNumberText(1e-20, ','), "1E-20");
    EXPECT_EQ(GeneralNumberText(1234567.0, '.'), "1234567") << "no digit grouping";
}

// The guard changes LC_NUMERIC only for this test's scope. The test skips rather than fails on a
// machine without a German locale.
TEST(GeneralNumberText, FollowsTheRunningLocale) {
    const testkit::GermanNumbers german;
    if (!german.active()) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(RunningDecimalSeparator(), ',');
    EXPECT_EQ(GeneralNumberText(52.5, RunningDecimalSeparator()), "52,5");
}

TEST(SimulatorUnits, RoundTripThroughTheReaders) {
    for (double degrees : {47.0, 52.5, 55.0, -33.9, 0.0}) {
        EXPECT_NEAR(LatitudeDegrees(sim::LatitudeValue(degrees)), degrees, 1e-12);
    }
    for (double degrees : {6.0, 10.25, 15.0, -122.3, 179.5, -179.5}) {
        EXPECT_NEAR(LongitudeDegrees(sim::LongitudeValue(degrees)), degrees, 1e-12);
    }
}

// Built once and shared by every FlightRoute test. AircraftOnRoute takes the route, the seconds
// since the start and a speed, with 230 used throughout.
const sim::FlightRoute kRoundTrip = sim::RoundTrip();

TEST(FlightRoute, StartsInHamburgAndStaysOverGermany) {
    const sim::GeoPosition start = sim::AircraftOnRoute(kRoundTrip, 0, 230).position;
    EXPECT_NEAR(start.latitude, 53.63, 0.01);
    EXPECT_NEAR(start.longitude, 9.99, 0.01);
    sim::GeoPosition last = start;
    // One sample a minute for four hours, each of which must stay inside a box of 47–55° north and
    // 6–15° east.
    for (double seconds = 60; seconds < 4 * 3600; seconds += 60) {
        const sim::GeoPosition at = sim::AircraftOnRoute(kRoundTrip, seconds, 230).position;
        EXPECT_GT(at.latitude, 47.0);
        EXPECT_LT(at.latitude, 55.0);
        EXPECT_GT(at.longitude, 6.0);
        EXPECT_LT(at.longitude, 15.0);
        // A minute at 230 m/s is 13.8 km: about an eighth of a degree at most.
        EXPECT_LT(std::abs(at.latitude - last.latitude) + std::abs(at.longitude - last.longitude),
                  0.5);
        last = at;
    }
}

// The heading is where the aircraft goes: the direction from one position
// to the next, a few seconds on, agrees with it everywhere it moves but at
// the turns (where it stands, it goes nowhere).
TEST(FlightRoute, HeadsWhereItFliesAndClimbsToCruiseOnEveryLeg) {
    constexpr double kPi = 3.14159265358979323846;
    int agreeing = 0;
    int samples = 0;
    double highest = 0;
    for (double seconds = 0; seconds < 3 * 3600; seconds += 30) {
        const sim::AircraftState now = sim::AircraftOnRoute(kRoundTrip, seconds, 230);
        const sim::GeoPosition next = sim::AircraftOnRoute(kRoundTrip, seconds + 5, 230).position;
        // A standing aircraft gives no direction, so it is neither compared nor counted in
        // samples.
        if (now.groundSpeedMetresPerSecond == 0) {
            continue;
        }
        // In a local flat approximation, east degrees are scaled by cos(latitude) so that both
        // axes share one unit. atan2(east, north) then gives a compass bearing, clockwise from
        // north.
        const double north = next.latitude - now.position.latitude;
        const double east =
            (next.longitude - now.position.longitude) * std::cos(now.position.latitude * kPi / 180);
        double moved = std::atan2(east, north) * 180 / kPi;
        // This maps atan2's range (-180, 180] onto [0, 360) to match headingDegrees. For example,
        // -166 becomes 194.
        moved += moved < 0 ? 360 : 0;
        // std::remainder by 360 folds the difference into [-180, 180], so a bearing of 359 against
        // a heading of 1 counts as 2 off, not 358.
        const double off = std::abs(std::remainder(moved - now.headingDegrees, 360.0));
        agreeing += off < 2.0 ? 1 : 0;
        ++samples;
        EXPECT_GE(now.headingDegrees, 0.0);
        EXPECT_LT(now.headingDegrees, 360.0);
        EXPECT_GE(now.altitudeMetres, 0.0);
        EXPECT_LE(now.altitudeMetres, sim::kCruiseMetres);
        highest = std::max(highest, now.altitudeMetres);
    }
    // Six disagreeing samples are allowed, a budget of two for each of the three turns.
    EXPECT_GE(agreeing, samples - 6) << "only the samples at the three turns may disagree";
    // Exact equality, so the climb must end at kCruiseMetres itself rather than only approach it.
    EXPECT_EQ(highest, sim::kCruiseMetres);
    EXPECT_EQ(sim::AircraftOnRoute(kRoundTrip, 0, 230).altitudeMetres, 0.0)
        << "a leg starts on the ground";
    EXPECT_NEAR(sim::AircraftOnRoute(kRoundTrip, 0, 230).headingDegrees, 194, 1)
        << "Hamburg to Frankfurt";
}

// Each leg is one whole flight, the flag with it: rolling on the ground,
// airborne, rolling again, standing at the field; then the next leg.
TEST(FlightRoute, TakesOffLandsAndStandsOnEveryLeg) {
    // Reduces a state to two flags. A phase is appended only when it differs from the last one, so
    // phases holds the changes in order.
    struct Phase {
        bool onGround;
        bool moving;
        bool operator==(const Phase&) const = default;
    };
    std::vector<Phase> phases;
    std::vector<sim::GeoPosition> stands;
    // Half-second steps over five hours, fine enough that no phase slips between samples.
    for (double seconds = 0; seconds < 5 * 3600; seconds += 0.5) {
        const sim::AircraftState now = sim::AircraftOnRoute(kRoundTrip, seconds, 230);
        // At every sample, onGround must match an altitude of exactly zero.
        EXPECT_EQ(now.onGround, now.altitudeMetres == 0.0) << seconds;
        const Phase phase{now.onGround, now.groundSpeedMetresPerSecond > 0};
        if (phases.empty() || !(phases.back() == phase)) {
            phases.push_back(phase);
            // The position is taken at the first sample of each standing phase, so stands follow
            // the route order.
            if (!phase.moving) {
                stands.push_back(now.position);
            }
        }
    }
    // Twelve phases are three legs of four phases each: roll, air, roll, stand.
    const Phase roll{true, true}, air{false, true}, stand{true, false};
    ASSERT_GE(phases.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const Phase expected[] = {roll, air, roll, stand};
        EXPECT_EQ(phases[i], expected[i % 4]) << "phase " << i;
    }
    // The third stand lies at the start position checked earlier (about 53.63, 9.99), so the route
    // ends where it began.
    const sim::GeoPosition fields[] = {{50.0333, 8.5706}, {48.3538, 11.7861}, {53.6304, 9.9882}};
    ASSERT_GE(stands.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(stands[i].latitude, fields[i].latitude, 1e-9) << "stand " << i;
        EXPECT_NEAR(stands[i].longitude, fields[i].longitude, 1e-9) << "stand " << i;
    }
    double stood = 0;
    // Hamburg to Frankfurt takes half an hour, Frankfurt to Munich another 22
    // minutes: one stand lies within the first 40.
    for (double seconds = 0; seconds < 2400; seconds += 0.5) {
        stood += sim::AircraftOnRoute(kRoundTrip, seconds, 230).groundSpeedMetresPerSecond == 0
                     ? 0.5
                     : 0;
    }
    EXPECT_NEAR(stood, 60, 0.5) << "the one stand in the first 40 minutes";
    double stoodFast = 0;
    // Steps of 10 ms at a speed of 20000. The stand shrinks in proportion to speed: 60 × 230 /
    // 20000 = 0.69 s. At this speed the first stand falls within the first 30 s.
    for (double seconds = 0; seconds < 30; seconds += 0.01) {
        stoodFast +=
            sim::AircraftOnRoute(kRoundTrip, seconds, 20000).groundSpeedMetresPerSecond == 0 ? 0.01
                                                                                             : 0;
    }
    EXPECT_NEAR(stoodFast, 60 * 230 / 20000.0, 0.02) << "sped up, it stands for a moment";
}

class ReaderTest : public ::testing::Test {
  protected:
    // Sets the fake simulator's fixed position before opening, so the readers return exactly these
    // values. ResetLink runs first so that each Open starts from a fresh link.
    void Open(double latitude, double longitude) {
        system.simulator.options.fixedLatitude = latitude;
        system.simulator.options.fixedLongitude = longitude;
        LinkResult result = LinkResult::Ok;
        ResetLink(link);
        ASSERT_TRUE(OpenLink(link, 0, result));
    }
    testing::FakeSystem system;
    // The link runs over a fake transport that counts sends and can be made to fail.
    LinkState link{testing::MakeFakeTransport(system), LinkTiming{50, 10, 100, 5}};
    PositionTexts texts;
};

TEST_F(ReaderTest, ReadThePositionAndKeepItAsText) {
    Open(52.5, 6.0);
    EXPECT_NEAR(ReadLatitude(link, texts), 52.5, 1e-12);
    EXPECT_NEAR(ReadLongitude(link, texts), 6.0, 1e-12);
    // The expected text uses the running separator, so the test passes under any locale.
    const std::string point(1, RunningDecimalSeparator());
    EXPECT_EQ(texts.LatitudeText, "52" + point + "5");
    EXPECT_EQ(texts.LongitudeText, "6");
    // One send for the open, then one exchange for each read.
    EXPECT_EQ(system.sends, 1 + 2) << "one exchange each, after the open";
}

TEST_F(ReaderTest, WithoutALinkReadZeroAndSendNothing) {
    // A stale text must be overwritten with "0", not left in place, when no link is open.
    texts.LatitudeText = "stale";
    EXPECT_EQ(ReadLatitude(link, texts), 0.0);
    EXPECT_EQ(ReadLongitude(link, texts), 0.0);
    EXPECT_EQ(texts.LatitudeText, "0");
    EXPECT_EQ(texts.LongitudeText, "0");
    EXPECT_EQ(system.sends, 0);
}

TEST_F(ReaderTest, AFailedExchangeReadsZero) {
    Open(52.5, 6.0);
    // The failure is switched on only after a successful open, so only the read's exchange fails.
    system.sendFails = true;
    EXPECT_EQ(ReadLatitude(link, texts), 0.0);
    EXPECT_EQ(texts.LatitudeText, "0");
}

}  // namespace
}  // namespace quorvel::simlink
