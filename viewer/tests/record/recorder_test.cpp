// The recorder as the window drives it: a whole flight into the logbook, a
// restart in the air that goes on with the same flight, a flight that never
// reached the logbook added at the next start, deletion.

#include "viewer/core/record/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "simlink/sim/flight_route.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"
#include "viewer/tests/record/track_script.h"

namespace quorvel::viewer::record {
namespace {

// Drives Recorder as the window does: each TrackEntry goes to Record, which sets written and
// returns a LoggedFlight when a flight ends. Recorder::Open works in a Quorvel folder inside a
// temporary folder and reports what it found in a RecordOpening. It keeps track files there beside
// a logbook that Flights() reads. The tests reopen the recorder to check the files after a
// landing, a restart in the air, a track written without it, a deletion, a closed simulator and a
// refused logbook. kAirfields gives the ends their names.
const std::vector<Airfield> kAirfields = {
    {"Hamburg", "EDDH", {53.6304, 9.9882}},
    {"Frankfurt Main", "EDDF", {50.0333, 8.5706}},
};

class RecorderTest : public ::testing::Test {
  protected:
    Recorder OpenIt() {
        // opening is reset so that it holds only what this open reported, such as TrackCutBytes.
        opening = RecordOpening{};
        auto recorder = Recorder::Open(folder, kAirfields, opening);
        EXPECT_TRUE(recorder);
        return std::move(recorder.value());
    }

    // Records entries [from, to) of track; gives the flights that ended.
    std::vector<LoggedFlight> Feed(Recorder& recorder, const std::vector<TrackEntry>& track,
                                   std::size_t from, std::size_t to) {
        std::vector<LoggedFlight> ended;
        for (std::size_t i = from; i < to; ++i) {
            bool written = false;
            if (auto flight = recorder.Record(track[i], written)) {
                ended.push_back(*flight);
            }
            // Every entry must be written, whether or not it ended a flight.
            EXPECT_TRUE(written) << i;
        }
        return ended;
    }

    testkit::TempFolder temp;
    std::string folder = temp.File("Quorvel");
    RecordOpening opening;
};

TEST_F(RecorderTest, AWholeFlightEndsInTheLogbookAndANewTrackBeginsAfterIt) {
    const auto track = testing::ScriptedTrack("G20 A100 G30 G30");
    Recorder recorder = OpenIt();
    const auto ended = Feed(recorder, track, 0, track.size());
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_EQ(recorder.Flights().Flights().size(), 1u);
    const LoggedFlight logged = recorder.Flights().Flights()[0];
    EXPECT_EQ(logged.Id, "track-20261214-211955");
    EXPECT_EQ(ended[0].Id, logged.Id);
    EXPECT_EQ(logged.Ending, FlightEnding::Landed);
    const std::vector<std::string> ids = TrackIds(folder);
    // The ground entries after the landing start a second track, so two track files exist while
    // the logbook holds one flight.
    ASSERT_EQ(ids.size(), 2u) << "the taxi in starts the next track";
    EXPECT_EQ(ids[0], logged.Id);
    EXPECT_EQ(ids[1], "track-20261214-212205") << "at the fix after the landing settled";
    const auto first = ReadTrack(TrackFile(folder, ids[0]));
    ASSERT_TRUE(first);
    // The first file's entries plus the current track's add up to the whole script, so no entry is
    // lost or written twice where the tracks split.
    EXPECT_EQ(first.value().Entries.size() + recorder.CurrentTrack().size(), track.size());
    EXPECT_FALSE(recorder.FlightInTheAir());
}

// The viewer killed in the air and started again: the same track goes on,
// and the logbook gets one flight with both its ends.
TEST_F(RecorderTest, ARestartInTheAirGoesOnWithTheSameFlight) {
    const auto track = testing::ScriptedTrack("G20 A100 L40 A100 G30");
    {
        Recorder recorder = OpenIt();
        Feed(recorder, track, 0, 150);
        EXPECT_TRUE(recorder.FlightInTheAir());
    }
    const std::string file = TrackFile(folder, "track-20261214-211955");
    const std::string bytes = *testkit::ReadBytes(file);
    testkit::WriteBytes(file, bytes + "half an entry");  // the kill hit a write
    Recorder recorder = OpenIt();
    // The 13 bytes of "half an entry" stand for a write cut short. Opening cuts exactly those and
    // keeps the 150 entries.
    EXPECT_EQ(opening.TrackCutBytes, 13u);
    EXPECT_EQ(recorder.CurrentTrack().size(), 150u);
    ASSERT_TRUE(recorder.FlightInTheAir()) << "the flight goes on from the track";
    const auto ended = Feed(recorder, track, 150, track.size());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Id, "track-20261214-211955");
    // The takeoff, 20 s in, comes from entries written before the restart, so the flight that ends
    // after it keeps the first id.
    EXPECT_EQ(ended[0].TakeoffUtcMilliseconds, testing::kScriptStart + 20000);
    EXPECT_EQ(recorder.Flights().Flights().size(), 1u);
    EXPECT_EQ(TrackIds(folder).size(), 2u);
}

TEST_F(RecorderTest, AFlightThatNeverReachedTheLogbookIsAddedAtTheNextStart) {
    const auto track = testing::ScriptedTrack("G20 A100 G30");
    {
        TrackContents contents;
        // The track is written straight with TrackWriter, without the recorder, so the folder is
        // made here first.
        std::filesystem::create_directories(temp.path() / "Quorvel");
        auto writer = TrackWriter::Open(TrackFile(folder, "track-20261214-211955"), contents);
        ASSERT_TRUE(writer);
        for (const TrackEntry& entry : track) {
            ASSERT_TRUE(writer.value().Append(entry));
        }
    }
    {
        Recorder recorder = OpenIt();
        ASSERT_EQ(recorder.Flights().Flights().size(), 1u);
        EXPECT_EQ(recorder.Flights().Flights()[0].To.Identifier, "");
        // The flight was summarised at opening from the track alone. New entries are not appended
        // to that ended track.
        EXPECT_TRUE(recorder.CurrentTrack().empty()) << "the ended track isn't continued";
        bool written = false;
        // One more entry starts a new track, which is the second id counted below.
        recorder.Record(testing::ScriptedTrack("G1")[0], written);
        EXPECT_TRUE(written);
    }
    Recorder again = OpenIt();
    EXPECT_EQ(again.Flights().Flights().size(), 1u) << "added once";
    EXPECT_EQ(TrackIds(folder).size(), 2u);
}

TEST_F(RecorderTest, DeletingAFlightMarksItAndRemovesItsTrackForGood) {
    const auto track = testing::ScriptedTrack("G20 A100 G30 A100 G30");
    Recorder recorder = OpenIt();
    Feed(recorder, track, 0, track.size());
    ASSERT_EQ(recorder.Flights().Flights().size(), 2u);
    const std::string first = recorder.Flights().Flights()[0].Id;
    ASSERT_TRUE(recorder.Rename(first, "Erster"));
    // A renamed flight can still be deleted. A second Delete of the same id fails, and the
    // flight's track file can no longer be read.
    ASSERT_TRUE(recorder.Delete(first));
    EXPECT_FALSE(recorder.Delete(first));
    EXPECT_FALSE(ReadTrack(TrackFile(folder, first)));
    ASSERT_EQ(recorder.Flights().Flights().size(), 1u);
    Recorder again = OpenIt();
    EXPECT_EQ(again.Flights().Flights().size(), 1u);
    EXPECT_FALSE(again.Flights().Find(first));
}

TEST_F(RecorderTest, TheSimulatorClosedInTheAirEndsTheFlightWithoutLanding) {
    const auto track = testing::ScriptedTrack("G20 A100 C G20");
    Recorder recorder = OpenIt();
    const auto ended = Feed(recorder, track, 0, track.size());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Ending, FlightEnding::WithoutLanding);
    // With no landing, the flight ends at its last fix, 119.5 s in, half a second before the 120 s
    // where G20 A100 ends.
    EXPECT_EQ(ended[0].EndUtcMilliseconds, testing::kScriptStart + 119500);
    EXPECT_EQ(TrackIds(folder).size(), 2u) << "the simulator's return starts a new track";
    Recorder again = OpenIt();
    ASSERT_EQ(again.Flights().Count(), 1u);
    EXPECT_EQ(again.Flights().Flight(0)->Ending, FlightEnding::WithoutLanding);
}

TEST_F(RecorderTest, MarksBeforeAnyTrackStartNone) {
    Recorder recorder = OpenIt();
    TrackEntry lost;
    lost.Kind = EntryKind::LinkLost;
    bool written = false;
    // A LinkLost mark with no track open returns no flight and still counts as written, but it
    // creates no track file.
    EXPECT_FALSE(recorder.Record(lost, written));
    EXPECT_TRUE(written);
    EXPECT_TRUE(TrackIds(folder).empty());
}

TEST_F(RecorderTest, ARefusedLogbookStopsTheRecordAndIsLeftAlone) {
    std::filesystem::create_directories(temp.path() / "Quorvel");
    const std::filesystem::path logbook = temp.path() / "Quorvel" / kLogbookFileName;
    testkit::WriteBytes(logbook, "something else\n");
    RecordOpening refused;
    // A logbook in another format stops Open with OtherFormat. It is listed once in Refused and
    // keeps its bytes.
    const auto recorder = Recorder::Open(folder, kAirfields, refused);
    ASSERT_FALSE(recorder);
    EXPECT_EQ(recorder.error().code, LogbookError::OtherFormat);
    ASSERT_EQ(refused.Refused.size(), 1u);
    EXPECT_EQ(*testkit::ReadBytes(logbook), "something else\n");
}

// The stand-in simulator's first leg read at 2 Hz, as the window would:
// one flight, Hamburg to Frankfurt.
TEST_F(RecorderTest, TheStandInsFirstLegIsOneFlightFromHamburgToFrankfurt) {
    Recorder recorder = OpenIt();
    std::vector<LoggedFlight> ended;
    // The simulator's round trip is sampled every 0.5 s for at most 2400 s, stopping at the first
    // flight that ends.
    for (double seconds = 0; seconds < 2400 && ended.empty(); seconds += 0.5) {
        const simlink::sim::AircraftState at =
            simlink::sim::AircraftOnRoute(simlink::sim::RoundTrip(), seconds, 230);
        TrackEntry fix;
        fix.UtcMilliseconds = testing::kScriptStart + static_cast<std::int64_t>(seconds * 1000);
        fix.Position = {at.position.latitude, at.position.longitude};
        fix.AltitudeMetres = at.altitudeMetres;
        fix.GroundSpeedMetresPerSecond = at.groundSpeedMetresPerSecond;
        fix.HeadingDegrees = at.headingDegrees;
        fix.OnGround = at.onGround;
        bool written = false;
        if (auto flight = recorder.Record(fix, written)) {
            ended.push_back(*flight);
        }
    }
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].From.Identifier, "EDDH");
    EXPECT_EQ(ended[0].To.Identifier, "EDDF");
    // The route must give about 410 km, give or take 15 km, and the highest point must equal the
    // route's cruise altitude exactly.
    EXPECT_NEAR(ended[0].DistanceMetres, 410000, 15000);
    EXPECT_DOUBLE_EQ(ended[0].HighestMetres.value_or(0), simlink::sim::kCruiseMetres);
}

}  // namespace
}  // namespace quorvel::viewer::record
