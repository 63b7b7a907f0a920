// Takeoffs and landings on a table of tracks.

#include "viewer/core/record/flight_detector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/tests/record/track_script.h"

namespace quorvel::viewer::record {
namespace {

using testing::ScriptedTrack;
using testing::SecondsOf;

// Times are in seconds from the track's start, the unit of the scripts' durations: in G20 A600 G30
// the aircraft lifts off at 20 and touches down at 20 + 600 = 620.
struct Expected {
    double takeoff;  // seconds from the track's start
    double end;
    FlightEnding ending;
};

struct TrackCase {
    const char* name;
    const char* script;
    std::vector<Expected> flights;
};

void PrintTo(const TrackCase& c, std::ostream* out) {
    *out << c.name << " [" << c.script << "]";
}

// Short aliases keep the table below readable.
constexpr auto Landed = FlightEnding::Landed;
constexpr auto WithoutLanding = FlightEnding::WithoutLanding;
constexpr auto InProgress = FlightEnding::InProgress;

// Ground after a touchdown that lasts under ten seconds is a bounce, and the flight goes on, as
// with G9.5; 10.5 seconds settles a landing, and the next climb is a new flight. A short hop, a
// takeoff not yet settled, or air at the start of the track make no flight. Closing the simulator
// in the air ends the flight WithoutLanding at its last fix, 119.5, and air after a restart is not
// a new flight.
const TrackCase kTracks[] = {
    {"WholeFlight", "G20 A600 G30", {{20, 620, Landed}}},
    {"TaxiWithoutTakeoff", "G300", {}},
    {"TaxiWithTheLinkLost", "G100 L30 G100", {}},
    {"BounceOnLanding", "G20 A300 G5 A20 G30", {{20, 345, Landed}}},
    {"BounceJustUnderTenSeconds", "G20 A300 G9.5 A20 G30", {{20, 349.5, Landed}}},
    {"TouchAndGo", "G20 A300 G20 A300 G30", {{20, 320, Landed}, {340, 640, Landed}}},
    {"TouchAndGoOfTenSeconds",
     "G20 A300 G10.5 A300 G30",
     {{20, 320, Landed}, {330.5, 630.5, Landed}}},
    {"HopOnTheTakeoffRoll", "G20 A5 G20 A300 G30", {{45, 345, Landed}}},
    {"LinkLostInTheAirAndBack", "G20 A100 L120 A100 G30", {{20, 340, Landed}}},
    {"LinkLostOnTouchdown", "G20 A100 G4 L60 G30", {{20, 120, Landed}}},
    {"SimulatorClosedInTheAir", "G20 A100 C", {{20, 119.5, WithoutLanding}}},
    {"ClosedInTheAirStartedAgainInTheAir", "G20 A100 C A100 G30", {{20, 119.5, WithoutLanding}}},
    {"ClosedInTheAirThenAWholeFlight",
     "G20 A100 C G20 A100 G30",
     {{20, 119.5, WithoutLanding}, {140, 240, Landed}}},
    {"ClosedOnATouchdownNotYetSettled", "G20 A100 G3 C", {{20, 120, Landed}}},
    {"ClosedOnTheGround", "G20 C G20", {}},
    {"TrackEndsInTheAir", "G20 A100", {{20, 119.5, InProgress}}},
    {"TrackEndsOnATouchdown", "G20 A100 G5", {{20, 124.5, InProgress}}},
    {"StartsInTheAir", "A100 G30", {}},
    {"FlagMissingForAWhileInTheAir", "G20 A50 U30 A50 G30", {{20, 150, Landed}}},
    {"FlagMissingFromTheStart", "U30 G20 A100 G30", {{50, 150, Landed}}},
    {"TakeoffNotYetSettled", "G20 A5", {}},
};

class FlightTable : public ::testing::TestWithParam<TrackCase> {};

// A flight's Takeoff and End are indexes into the track; SecondsOf turns the entry at an index
// into seconds.
TEST_P(FlightTable, FindsTheFlightsWithTheirEnds) {
    const std::vector<TrackEntry> track = ScriptedTrack(GetParam().script);
    const std::vector<FlightSpan> flights = FlightsIn(track);
    ASSERT_EQ(flights.size(), GetParam().flights.size());
    for (std::size_t i = 0; i < flights.size(); ++i) {
        const Expected& want = GetParam().flights[i];
        EXPECT_DOUBLE_EQ(SecondsOf(track[flights[i].Takeoff]), want.takeoff) << "flight " << i;
        EXPECT_DOUBLE_EQ(SecondsOf(track[flights[i].End]), want.end) << "flight " << i;
        EXPECT_EQ(flights[i].Ending, want.ending) << "flight " << i;
        // Both ends must point at fixes, never at marks such as a lost link or a closing.
        EXPECT_TRUE(track[flights[i].Takeoff].IsFix() && track[flights[i].End].IsFix());
    }
}

// The case name becomes part of the test name, so each name must be a single identifier word.
std::string TrackName(const ::testing::TestParamInfo<TrackCase>& track) {
    return track.param.name;
}

INSTANTIATE_TEST_SUITE_P(Tracks, FlightTable, ::testing::ValuesIn(kTracks), TrackName);

// The window feeds one entry a tick: a flight is given when its last entry
// comes, not later, and the flight in the air is known all the while.
TEST(FlightDetector, GivesEachFlightAtTheEntryThatEndsIt) {
    // The first flight touches down at 120, and the second is cut off by the closing.
    const std::vector<TrackEntry> track = ScriptedTrack("G20 A100 G30 A100 C");
    FlightDetector detector;
    std::vector<std::pair<std::size_t, FlightSpan>> given;
    bool airborneSeen = false;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // Feed returns a flight only at the entry that completes it, while Current reports the
        // flight in progress.
        if (auto ended = detector.Feed(track[i], i)) {
            given.emplace_back(i, *ended);
        }
        if (auto current = detector.Current()) {
            airborneSeen = true;
            EXPECT_EQ(current->End, i) << "the flight so far reaches the latest fix";
            EXPECT_EQ(current->Ending, FlightEnding::InProgress);
        }
    }
    EXPECT_TRUE(airborneSeen);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_DOUBLE_EQ(SecondsOf(track[given[0].first]), 130.0) << "settled ten seconds on";
    EXPECT_EQ(given[1].first, track.size() - 1) << "at the simulator's closing";
    EXPECT_FALSE(detector.Current()) << "nothing in the air after the end";
}

}  // namespace
}  // namespace quorvel::viewer::record
