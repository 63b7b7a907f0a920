// The flight record in the window: every reading kept in the record's folder
// (never the user's documents), a mark once per outage, the trail drawn
// from the record after a restart, and the clear-trail item clearing the map
// only; a flight that goes on across a restart of the window is one flight.
// The recorder itself is fed readings with a clock of the test's own.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simlink/tests/stand_in.h"
#include "testkit/temp_folder.h"
#include "viewer/app/flight_recorder.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/record/logbook.h"

namespace quorvel::viewer::app::testing {
namespace {

using record::EntryKind;
using record::TrackEntry;

// The entries of the newest track in folder; none when there is none.
std::vector<TrackEntry> NewestTrack(const std::string& folder) {
    const std::vector<std::string> ids = record::TrackIds(folder);
    if (ids.empty()) {
        return {};
    }
    auto contents = record::ReadTrack(record::TrackFile(folder, ids.back()));
    return contents ? contents.value().Entries : std::vector<TrackEntry>{};
}

std::size_t Count(const std::vector<TrackEntry>& entries, EntryKind kind) {
    std::size_t count = 0;
    for (const TrackEntry& entry : entries) {
        count += entry.Kind == kind ? 1 : 0;
    }
    return count;
}

class RecordWindowTest : public WindowFixture {
  protected:
    const std::string session = folder.Path() + "/sim-session";
};

// A pilot flies, the simulator is closed, the viewer restarted: the record
// holds the fixes as read and one mark for the simulator's end; the trail
// comes back from it before any reading, and clearing it leaves the record.
TEST_F(RecordWindowTest, TheRecordKeepsTheReadingsAndTheTrailOutlivesTheWindow) {
    const std::string records = folder.RecordFolder();
    {
        simlink::testing::StandIn simulator(session, {"--at", "52.5,13.4", "--altitude", "900"});
        Start(session);
        QTRY_VERIFY_WITH_TIMEOUT(Count(NewestTrack(records), EntryKind::Fix) >= 2, 5000);
    }
    const std::vector<TrackEntry> flown = NewestTrack(records);
    ASSERT_FALSE(flown.empty());
    const TrackEntry& fix = flown.front();
    EXPECT_NEAR(fix.Position.Latitude, 52.5, 1e-6);
    EXPECT_NEAR(fix.Position.Longitude, 13.4, 1e-6);
    ASSERT_TRUE(fix.AltitudeMetres);
    EXPECT_NEAR(*fix.AltitudeMetres, 900, 1);
    EXPECT_TRUE(fix.OnGround.has_value());
    // The stand-in is gone: a mark ends the fixes once the link finds it
    // gone (a mark of the lost link may come first), and no second one
    // follows however long the outage lasts.
    QTRY_COMPARE_WITH_TIMEOUT(NewestTrack(records).back().Kind, EntryKind::SimulatorClosed, 5000);
    QTest::qWait(1200);
    const std::vector<TrackEntry> closed = NewestTrack(records);
    EXPECT_EQ(Count(closed, EntryKind::SimulatorClosed), 1u);
    EXPECT_LE(Count(closed, EntryKind::LinkLost), 1u);

    window.reset();
    Load(session);
    const std::vector<TrailPoint> trail = window->Moving().Track.Line();
    ASSERT_FALSE(trail.empty());
    EXPECT_NEAR(trail.back().Position.Latitude, 52.5, 1e-6);
    EXPECT_NEAR(trail.back().Position.Longitude, 13.4, 1e-6);
    Trigger("mnu_ClearTrail");
    EXPECT_TRUE(window->Moving().Track.Line().empty());
    EXPECT_GE(NewestTrack(records).size(), closed.size());
}

// The milliseconds of the newest track's fixes in the air.
std::int64_t AirborneMilliseconds(const std::vector<TrackEntry>& entries) {
    std::int64_t airborne = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].IsFix() && entries[i].OnGround == false) {
            airborne += entries[i].UtcMilliseconds - entries[i - 1].UtcMilliseconds;
        }
    }
    return airborne;
}

// The stand-in takes off from Hamburg after standing there for 2 s; the
// window is destroyed in the air, as a crash leaves it, and started again;
// then the simulator dies. One track, one flight: from Hamburg, with its
// takeoff before the crash, ended without landing after the restart.
TEST_F(RecordWindowTest, AFlightGoesOnAcrossACrashOfTheWindow) {
    const std::string records = folder.RecordFolder();
    simlink::testing::StandIn simulator(session, {"--speed", "1000", "--stand-first", "2"});
    Start(session);
    // Its takeoff counts once it has been in the air for 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(AirborneMilliseconds(NewestTrack(records)) > 11'000, 20'000);
    ASSERT_EQ(NewestTrack(records).front().OnGround, true) << "no stand before takeoff was read";
    window.reset();
    const std::int64_t crashed = NewestTrack(records).back().UtcMilliseconds;
    QTest::qWait(1000);
    Start(session);
    QTRY_VERIFY_WITH_TIMEOUT(NewestTrack(records).back().UtcMilliseconds > crashed + 1000, 5000);
    simulator.Kill();
    QTRY_COMPARE_WITH_TIMEOUT(NewestTrack(records).back().Kind, EntryKind::SimulatorClosed, 5000);
    window.reset();

    EXPECT_EQ(record::TrackIds(records).size(), 1u);
    auto logbook = record::Logbook::Open(records + "/logbook.txt");
    ASSERT_TRUE(logbook);
    ASSERT_EQ(logbook.value().Count(), 1u);
    const std::optional<record::LoggedFlight> flight = logbook.value().Flight(0);
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->Ending, record::FlightEnding::WithoutLanding);
    EXPECT_NEAR(flight->From.Position.Latitude, 53.6304, 0.05);
    EXPECT_NEAR(flight->From.Position.Longitude, 9.9882, 0.05);
    EXPECT_LT(flight->TakeoffUtcMilliseconds, crashed);
    EXPECT_GT(flight->EndUtcMilliseconds, crashed + 1000);
    // Southwest towards Frankfurt: the end lies on the leg, not at its start.
    EXPECT_LT(flight->To.Position.Latitude, flight->From.Position.Latitude);
}

// The black box of a whole flight: the stand-in flies Hamburg to Frankfurt
// in 20 s after standing for 3; the window is destroyed in the air and
// started again. The logbook holds one flight between the two fields, its
// takeoff before the crash, its landing after.
TEST_F(RecordWindowTest, AFlightFromHamburgToFrankfurtOutlivesACrashOfTheWindow) {
    const std::string records = folder.RecordFolder();
    const std::string plan = folder.Path() + "/EDDH-EDDF.pln";
    std::ofstream(plan, std::ios::binary)
        << "[flightplan]\r\ntitle=EDDH to EDDF\r\n"
           "waypoint.0=EDDH, A, N53* 37.82', E009* 59.29', +000053.00, \r\n"
           "waypoint.1=EDDF, A, N50* 02.00', E008* 34.24', +000364.00, \r\n";
    simlink::testing::StandIn simulator(session,
                                        {"--plan", plan, "--speed", "20000", "--stand-first", "3"});
    Start(session);
    QTRY_VERIFY_WITH_TIMEOUT(AirborneMilliseconds(NewestTrack(records)) > 11'000, 25'000);
    ASSERT_EQ(NewestTrack(records).front().OnGround, true) << "no stand before takeoff was read";
    window.reset();
    const std::int64_t crashed = NewestTrack(records).back().UtcMilliseconds;
    QTest::qWait(1000);
    Start(session);
    const auto logged = [&] {
        auto logbook = record::Logbook::Open(records + "/logbook.txt");
        return logbook && logbook.value().Count() > 0 ? logbook.value().Flight(0) : std::nullopt;
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged().has_value(), 30'000);
    window.reset();

    auto logbook = record::Logbook::Open(records + "/logbook.txt");
    ASSERT_TRUE(logbook);
    EXPECT_EQ(logbook.value().Count(), 1u);
    const std::optional<record::LoggedFlight> flight = logbook.value().Flight(0);
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->Ending, record::FlightEnding::Landed);
    // The takeoff is the first fix read in the air: at 10 km a tick, up to
    // two ticks (a late one on a busy machine) down the leg, south-southwest.
    EXPECT_NEAR(flight->From.Position.Latitude, 53.6304 - 0.1, 0.1);
    EXPECT_NEAR(flight->From.Position.Longitude, 9.9882 - 0.05, 0.05);
    EXPECT_NEAR(flight->To.Position.Latitude, 50.0333, 0.05);
    EXPECT_NEAR(flight->To.Position.Longitude, 8.5706, 0.05);
    EXPECT_LT(flight->TakeoffUtcMilliseconds, crashed);
    EXPECT_GT(flight->EndUtcMilliseconds, crashed + 1000);
}

// No documents folder, or a logbook.txt that is no logbook: no record this
// run, said once in the status line, and the file left as it was.
TEST_F(RecordWindowTest, WithoutARecordTheWindowSaysSoOnceAndTouchesNothing) {
    const std::string records = folder.RecordFolder();
    std::filesystem::create_directories(records);
    const std::string foreign = "not a logbook\n";
    std::ofstream(records + "/logbook.txt", std::ios::binary) << foreign;
    Start();
    auto* notice = Child<QLabel>("lblNotSaved");
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 3000);
    EXPECT_TRUE(notice->text().contains("logbook.txt")) << notice->text().toStdString();
    std::ifstream kept(records + "/logbook.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), foreign);
    EXPECT_TRUE(record::TrackIds(records).empty());
    EXPECT_FALSE(Child<QAction>("mnu_Logbook")->isEnabled());
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
