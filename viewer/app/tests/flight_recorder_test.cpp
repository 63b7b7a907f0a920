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
        {"a position of 0, 0 is none",
         {{kHere}, {kNowhere}, {kNowhere}},
         {EntryKind::Fix, EntryKind::LinkLost}},
        {"two outages, two marks",
         {{kHere}, {{}, kSearching}, {kHere}, {{}, kGone}},
         {EntryKind::Fix, EntryKind::LinkLost, EntryKind::Fix, EntryKind::SimulatorClosed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testkit::TempFolder folder;
        FlightRecorder recorder(folder.File("record"), {});
        std::int64_t clock = 1'765'000'000'000;
        for (const Tick& tick : c.ticks) {
            recorder.Tick(Reading(tick), tick.status, clock += 500);
        }
        ASSERT_NE(recorder.Record(), nullptr);
        EXPECT_EQ(Kinds(recorder.Record()->CurrentTrack()), c.kinds);
        EXPECT_EQ(recorder.TakeNotice(Language::English), std::nullopt);
    }
}

// Taxi, takeoff, an hour's flight east, landing: one flight in the logbook,
// named by the airfield at its start, given by the tick that saw it end.
TEST(FlightRecorder, AWholeFlightReachesTheLogbook) {
    const testkit::TempFolder folder;
    FlightRecorder recorder(folder.File("record"),
                            {{"Egelsbach", "EDFE", kHere}, {"Nirgendwo", "", {10, 10}}});
    std::int64_t clock = 1'765'000'000'000;
    std::vector<record::LoggedFlight> ended;
    const auto fly = [&](int ticks, bool onGround, double eastPerTick) {
        for (int i = 0; i < ticks; ++i) {
            const GeoPoint at{kHere.Latitude, kHere.Longitude + eastPerTick * i};
            if (auto flight = recorder.Tick(Reading({at, LinkStatus::Connected, onGround}),
                                            LinkStatus::Connected, clock += 2000)) {
                ended.push_back(*flight);
            }
        }
    };
    fly(15, true, 0);
    fly(60, false, 0.01);
    fly(15, true, 0);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].From.Name, "Egelsbach");
    EXPECT_EQ(ended[0].Ending, record::FlightEnding::Landed);
    EXPECT_GT(ended[0].DistanceMetres, 1000);
    EXPECT_EQ(recorder.Record()->Flights().Count(), 1u);
    EXPECT_FALSE(recorder.Record()->FlightInTheAir());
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
    FlightRecorder none(std::nullopt, {});
    EXPECT_EQ(none.Record(), nullptr);
    EXPECT_EQ(none.TakeNotice(Language::German),
              std::optional<std::string>("Keine Flugaufzeichnung: kein Dokumente-Ordner"));
    EXPECT_EQ(none.TakeNotice(Language::German), std::nullopt);
    none.Tick(Reading({kHere}), LinkStatus::Connected, 1000);
    EXPECT_EQ(none.TakeNotice(Language::German), std::nullopt);

    std::ofstream(folder.File("logbook.txt"), std::ios::binary) << "no logbook\n";
    FlightRecorder refused(base::PathToUtf8(folder.path()), {});
    EXPECT_EQ(refused.Record(), nullptr);
    const auto said = refused.TakeNotice(Language::English);
    ASSERT_TRUE(said);
    EXPECT_NE(said->find("logbook.txt"), std::string::npos);
}

}  // namespace
}  // namespace quorvel::viewer::app
