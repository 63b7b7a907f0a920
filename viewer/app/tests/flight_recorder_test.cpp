// The window's recorder fed readings with a clock of the test's own: the
// marks of an outage, a whole flight into the logbook, and what it says
// when there is no record.

#include "viewer/app/flight_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/utf8_path.h"
#include "testkit/temp_folder.h"
#include "viewer/core/aircraft/moving_map.h"

namespace quorvel::viewer::app {
namespace {

using record::EntryKind;
using simlink::AircraftReading;
using simlink::LinkStatus;

struct Tick {
    std::optional<GeoPoint> position;
    LinkStatus status = LinkStatus::Connected;
    bool onGround = true;
};

// Only a tick with a position fills the reading; a tick without one yields a default reading. On
// the ground the numbers are 100 m and standing still; in the air they are 1500 m and 60 m/s,
// always heading 90°, east.
AircraftReading Reading(const Tick& tick) {
    AircraftReading reading;
    if (tick.position) {
        reading.Position =
            simlink::AircraftPosition{tick.position->Latitude, tick.position->Longitude};
        reading.AltitudeMetres = tick.onGround ? 100.0 : 1500.0;
        reading.GroundSpeedMetresPerSecond = tick.onGround ? 0.0 : 60.0;
        reading.HeadingDegrees = 90.0;
        reading.OnGround = tick.onGround;
    }
    return reading;
}

// Reduces a track to its kinds of entry, so a case checks only which marks were made and in what
// order.
std::vector<EntryKind> Kinds(const std::vector<record::TrackEntry>& entries) {
    std::vector<EntryKind> kinds;
    for (const auto& entry : entries) {
        kinds.push_back(entry.Kind);
    }
    return kinds;
}

constexpr GeoPoint kHere{50.0, 8.6};
constexpr GeoPoint kNowhere{0, 0};  // what a simulator without a flight answers
constexpr auto kSearching = LinkStatus::Searching;
constexpr auto kGone = LinkStatus::NotRunning;

// In each case a run of Searching ticks or of NotRunning ticks adds one mark, not one per tick. A
// Searching run followed by a NotRunning run adds both marks, LinkLost before SimulatorClosed.
// Ticks before the first fix add nothing.
TEST(FlightRecorder, AnOutageIsMarkedOnceAndNothingBreaksBeforeTheFirstFix) {
    const struct {
        const char* what;
        std::vector<Tick> ticks;
        std::vector<EntryKind> kinds;
    } cases[] = {
        {"no fix yet", {{{}, kSearching}, {{}, kGone}, {kHere}}, {EntryKind::Fix}},
        {"link lost, found again",
         {{kHere}, {{}, kSearching}, {{}, kSearching}, {kHere}},
         {EntryKind::Fix, EntryKind::LinkLost, EntryKind::Fix}},
        {"simulator gone: one mark however long",
         {{kHere}, {{}, kGone}, {{}, kGone}, {{}, kSearching}},
         {EntryKind::Fix, EntryKind::SimulatorClosed}},
        {"link lost, then the simulator found gone",
         {{kHere}, {{}, kSearching}, {{}, kSearching}, {{}, kGone}, {{}, kGone}},
         {EntryKind::Fix, EntryKind::LinkLost, EntryKind::SimulatorClosed}},
        {"a position of 0, 0 is none",
         {{kHere}, {kNowhere}, {kNowhere}},
         {EntryKind::Fix, EntryKind::LinkLost}},
        {"two outages, two marks",
         {{kHere}, {{}, kSearching}, {kHere}, {{}, kGone}},
         {EntryKind::Fix, EntryKind::LinkLost, EntryKind::Fix, EntryKind::SimulatorClosed}},
    };
    // Each case starts with an empty folder and a recorder of its own, so no case sees another's
    // track.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testkit::TempFolder folder;
        FlightRecorder recorder(folder.File("record"), {});
        // The starting clock value only needs to be large. Each tick comes 500 clock units after
        // the one before.
        std::int64_t clock = 1'765'000'000'000;
        for (const Tick& tick : c.ticks) {
            recorder.Tick(Reading(tick), tick.status, clock += 500);
        }
        ASSERT_NE(recorder.Record(), nullptr);
        EXPECT_EQ(Kinds(recorder.Record()->CurrentTrack()), c.kinds);
        // Outages are written into the track, never into a notice; while a record exists,
        // TakeNotice stays empty.
        EXPECT_EQ(recorder.TakeNotice(Language::English), std::nullopt);
    }
}

// Taxi, takeoff, a flight east, and its end: a landing, or the simulator
// closed in the air (found gone a few ticks after the link was lost). One
// flight in the logbook, named by the airfield at its start, given by the
// tick that saw it end.
TEST(FlightRecorder, AWholeFlightReachesTheLogbook) {
    // A landing ends with 15 ground ticks at 9.2° E. The other ending has no ground tick: two
    // Searching ticks, then NotRunning.
    const struct {
        const char* what;
        std::vector<Tick> end;
        record::FlightEnding ending;
    } cases[] = {
        {"landed", std::vector<Tick>(15, Tick{GeoPoint{50, 9.2}}), record::FlightEnding::Landed},
        {"simulator closed in the air",
         {{{}, kSearching}, {{}, kSearching}, {{}, kGone}},
         record::FlightEnding::WithoutLanding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testkit::TempFolder folder;
        // Egelsbach lies at kHere, where the 15 taxi ticks stand. Nirgendwo, at 10, 10, is far
        // from every tick of the flight.
        FlightRecorder recorder(folder.File("record"),
                                {{"Egelsbach", "EDFE", kHere}, {"Nirgendwo", "", {10, 10}}});
        std::int64_t clock = 1'765'000'000'000;
        // 60 airborne ticks move 0.01° east each, from 8.6° to 9.19°. At 50° N that is about 0.59
        // × 71.6 km ≈ 42 km, well over the 1000 m checked below.
        std::vector<Tick> ticks(15, Tick{kHere});
        for (int i = 0; i < 60; ++i) {
            ticks.push_back({GeoPoint{50, 8.6 + 0.01 * i}, LinkStatus::Connected, false});
        }
        ticks.insert(ticks.end(), c.end.begin(), c.end.end());
        std::vector<record::LoggedFlight> ended;
        for (const Tick& tick : ticks) {
            // Tick returns a flight only on the tick that ends it. Collecting every return shows
            // both that one flight ended and that it was given once.
            if (auto flight = recorder.Tick(Reading(tick), tick.status, clock += 2000)) {
                ended.push_back(*flight);
            }
        }
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].From.Name, "Egelsbach");
        EXPECT_EQ(ended[0].Ending, c.ending);
        EXPECT_GT(ended[0].DistanceMetres, 1000);
        EXPECT_EQ(recorder.Record()->Flights().Count(), 1u);
        // Once the flight is logged, the record no longer holds a flight in the air.
        EXPECT_FALSE(recorder.Record()->FlightInTheAir());
    }
}

// The viewer restarted while the simulator stays closed: the outage is
// marked already, and stays marked once.
TEST(FlightRecorder, ARestartMarksNoOutageTwice) {
    const testkit::TempFolder folder;
    std::int64_t clock = 1'765'000'000'000;
    // Two recorders open the same folder in turn, and the clock runs on across both. Only the
    // first run sees a fix. The second run again sees Searching, then NotRunning, as a restarted
    // viewer would while the simulator stays closed.
    for (int run = 0; run < 2; ++run) {
        FlightRecorder recorder(folder.File("record"), {});
        if (run == 0) {
            recorder.Tick(Reading({kHere}), LinkStatus::Connected, clock += 500);
        }
        recorder.Tick(Reading({}), kSearching, clock += 500);
        recorder.Tick(Reading({}), kGone, clock += 500);
    }
    // The track is read back from its file, the last of TrackIds. Exactly three entries there mean
    // the second run added no mark.
    const auto contents = record::ReadTrack(
        record::TrackFile(folder.File("record"), record::TrackIds(folder.File("record")).back()));
    ASSERT_TRUE(contents);
    EXPECT_EQ(
        Kinds(contents.value().Entries),
        (std::vector<EntryKind>{EntryKind::Fix, EntryKind::LinkLost, EntryKind::SimulatorClosed}));
}

// The trail drawn from the record: its fixes, broken where the link was down.
TEST(FlightRecorder, TheTrailIsDrawnFromTheRecordWithItsGaps) {
    const testkit::TempFolder folder;
    {
        FlightRecorder first(folder.File("record"), {});
        std::int64_t clock = 1'765'000'000'000;
        for (const Tick& tick : std::vector<Tick>{{kHere},
                                                  {GeoPoint{50.1, 8.6}},
                                                  {{}, kSearching},
                                                  {GeoPoint{50.2, 8.6}},
                                                  {GeoPoint{50.3, 8.6}}}) {
            first.Tick(Reading(tick), tick.status, clock += 500);
        }
    }
    const FlightRecorder again(folder.File("record"), {});
    MovingMapState moving;
    moving.Track.Add({40, 5});  // a trail from before is replaced
    again.DrawTrail(moving);
    const std::vector<TrailPoint> line = moving.Track.Line();
    // Four fixes read, with a Searching tick between the second and the third. So line[2], at
    // 50.2° N, starts a new piece, and the others continue theirs.
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0].Position.Latitude, 50.0);
    EXPECT_FALSE(line[1].StartsSegment);
    EXPECT_TRUE(line[2].StartsSegment);
    EXPECT_FALSE(line[3].StartsSegment);
    // The next position read starts a piece of its own.
    moving.Track.Add({50.4, 8.6});
    EXPECT_TRUE(moving.Track.Line().back().StartsSegment);
}

TEST(FlightRecorder, WithoutARecordItSaysWhyOnceInTheWindowsLanguage) {
    const testkit::TempFolder folder;
    // No folder at all: there is no record, and the notice is given once only. A later tick brings
    // no new notice.
    FlightRecorder none(std::nullopt, {});
    EXPECT_EQ(none.Record(), nullptr);
    EXPECT_EQ(none.TakeNotice(Language::German),
              std::optional<std::string>("Keine Flugaufzeichnung: kein Dokumente-Ordner"));
    EXPECT_EQ(none.TakeNotice(Language::German), std::nullopt);
    none.Tick(Reading({kHere}), LinkStatus::Connected, 1000);
    EXPECT_EQ(none.TakeNotice(Language::German), std::nullopt);

    // A plain file named logbook.txt in the folder leaves the recorder without a record. Its
    // notice names that file.
    std::ofstream(folder.File("logbook.txt"), std::ios::binary) << "no logbook\n";
    FlightRecorder refused(base::PathToUtf8(folder.path()), {});
    EXPECT_EQ(refused.Record(), nullptr);
    const auto said = refused.TakeNotice(Language::English);
    ASSERT_TRUE(said);
    EXPECT_NE(said->find("logbook.txt"), std::string::npos);
}

}  // namespace
}  // namespace quorvel::viewer::app
