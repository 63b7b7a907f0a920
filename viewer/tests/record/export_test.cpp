// GPX, KML and CSV against fixed expected files, and a real reader of GPX
// and KML (Debian's gpsbabel) giving back the same points, times and
// altitudes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"
#include "viewer/core/record/logbook_csv.h"
#include "viewer/core/record/track_export.h"
#include "viewer/core/record/utc_time.h"
#include "viewer/tests/record/track_script.h"

namespace quorvel::viewer::record {
namespace {

// Reads an expected file from the directory named by the QUORVEL_RECORD_EXPECTED_DIR macro; a
// missing file fails the test and compares as an empty string.
std::string Expected(const std::string& name) {
    const auto bytes = testkit::ReadBytes(std::string(QUORVEL_RECORD_EXPECTED_DIR) + "/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// Builds an airborne fix. Passing nullopt makes a fix without an altitude, which the segmenting
// test shows is left out of the segments.
TrackEntry Fix(std::int64_t ms, double latitude, double longitude, std::optional<double> altitude) {
    TrackEntry fix;
    fix.UtcMilliseconds = ms;
    fix.Position = {latitude, longitude};
    fix.AltitudeMetres = altitude;
    fix.OnGround = false;
    return fix;
}

// Two segments around a lost link; one fix without an altitude.
std::vector<TrackEntry> SmallTrack() {
    // A LinkLost mark carries only a time and splits the track in two. The last fix lies south and
    // west of zero, so negative coordinates are written too.
    TrackEntry lost;
    lost.Kind = EntryKind::LinkLost;
    lost.UtcMilliseconds = 1797283197000;
    return {Fix(1797283195000, 50.0333, 8.5706, 111.0),
            Fix(1797283195500, 50.0341234, 8.5712345, 125.25),
            Fix(1797283196000, 50.035, 8.572, std::nullopt), lost,
            Fix(1797283257000, -0.5, -0.25, 3048.0)};
}

TEST(TrackExport, GpxIsTheExpectedFile) {
    // The route names hold an ampersand, angle brackets, quotes and a dash, so the expected files
    // pin down how each is escaped.
    const std::vector<RoutePoint> route = {{"EDDF", {50.0333, 8.5706}},
                                           {"Würzburg & Co <VOR>", {49.7, 9.9}}};
    EXPECT_EQ(GpxDocument(SmallTrack(), "Frankfurt – \"Test\"", route), Expected("small.gpx"));
    // An empty track still gives a complete document.
    EXPECT_EQ(GpxDocument({}, "empty"), Expected("empty.gpx"));
}

TEST(TrackExport, KmlIsTheExpectedFile) {
    EXPECT_EQ(KmlDocument(SmallTrack(), "Frankfurt – \"Test\""), Expected("small.kml"));
}

TEST(TrackExport, SplitsWhereTheLinkWasDownAndLeavesOutFixesWithoutAltitude) {
    const auto segments = TrackSegments(testing::ScriptedTrack("G2 L5 C L3 A2 U1"));
    ASSERT_EQ(segments.size(), 2u) << "marks in a row make one break";
    EXPECT_EQ(segments[0].size(), 4u);
    EXPECT_EQ(segments[1].size(), 6u);
    // An empty track gives no segments at all, not one empty segment.
    EXPECT_TRUE(TrackSegments({}).empty());
}

// The second flight copies the first, then changes it. It gets a name with a comma, quotes and a
// semicolon for CSV quoting, it ends without landing at a place without a name or code, and it has
// no highest altitude, so empty fields are covered.
std::vector<LoggedFlight> SomeFlights() {
    LoggedFlight first;
    first.TakeoffUtcMilliseconds = 1797283195000;  // 21:19:55
    first.EndUtcMilliseconds = 1797287035000;      // 22:23:55
    first.From = {{53.6304, 9.9882}, "Hamburg", "EDDH"};
    first.To = {{50.0333, 8.5706}, "Frankfurt Main", "EDDF"};
    first.DistanceMetres = 412345.0;
    first.HighestMetres = 3048.4;
    LoggedFlight second = first;
    second.Name = "Rundflug, \"kurz\"; mit Föhn";
    second.TakeoffUtcMilliseconds = 1797292800000;  // 2026-12-15 00:00:00
    second.EndUtcMilliseconds = 1797292859999;
    second.Ending = FlightEnding::WithoutLanding;
    second.To = {{50.12345, -8.5}, "", ""};
    second.HighestMetres.reset();
    second.DistanceMetres = 50;
    return {first, second};
}

TEST(LogbookCsv, IsTheExpectedFileInEachLanguage) {
    // The bool selects the German file instead of the English one.
    EXPECT_EQ(LogbookCsv(SomeFlights(), false), Expected("logbook_en.csv"));
    EXPECT_EQ(LogbookCsv(SomeFlights(), true), Expected("logbook_de.csv"));
    // 36 h 59 min 59.999 s gives "36:59": hours run past 24, and leftover seconds are dropped
    // rather than rounded.
    EXPECT_EQ(HoursMinutesText(36 * 3600000 + 59 * 60000 + 59999), "36:59");
}

// What gpsbabel read: each track's points, in order.
struct ReadPoint {
    double latitude = 0;
    double longitude = 0;
    std::optional<double> elevation;
    std::string time;
};

// Returns the text after the first open found at or after from, up to the next close. The result
// is empty when open is missing or starts past to; when close is missing, the result runs to the
// end of the text.
std::string Between(const std::string& text, std::size_t from, std::size_t to, const char* open,
                    const char* close) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos || start > to) {
        return {};
    }
    const std::size_t begin = start + std::string(open).size();
    return text.substr(begin, text.find(close, begin) - begin);
}

// Scans gpsbabel's output as plain text. For each <trk>, every <trkpt found before its </trk>
// becomes a point, across all that track's segments. A point without <ele> has no elevation, and
// std::stod throws if lat or lon is missing.
std::vector<std::vector<ReadPoint>> GpxTracks(const std::string& gpx) {
    std::vector<std::vector<ReadPoint>> tracks;
    for (std::size_t trk = gpx.find("<trk>"); trk != std::string::npos;
         trk = gpx.find("<trk>", trk + 1)) {
        const std::size_t trkEnd = gpx.find("</trk>", trk);
        tracks.emplace_back();
        for (std::size_t pt = gpx.find("<trkpt ", trk); pt < trkEnd;
             pt = gpx.find("<trkpt ", pt + 1)) {
            const std::size_t ptEnd = gpx.find("</trkpt>", pt);
            ReadPoint point;
            point.latitude = std::stod(Between(gpx, pt, ptEnd, "lat=\"", "\""));
            point.longitude = std::stod(Between(gpx, pt, ptEnd, "lon=\"", "\""));
            const std::string ele = Between(gpx, pt, ptEnd, "<ele>", "<");
            if (!ele.empty()) {
                point.elevation = std::stod(ele);
            }
            point.time = Between(gpx, pt, ptEnd, "<time>", "<");
            tracks.back().push_back(point);
        }
    }
    return tracks;
}

class GpsbabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A non-zero exit when printing gpsbabel's version means it cannot be run, so the test is
        // skipped rather than failed.
        if (std::system("gpsbabel -V > /dev/null 2>&1") != 0) {
            GTEST_SKIP() << "gpsbabel is not installed";
        }
    }

    // gpsbabel's GPX of what it read from file in format.
    std::string ReadBack(const std::string& document, const char* format, const char* name) {
        // Writes the document into the temporary folder, has gpsbabel read its tracks (-t) in the
        // given format, and writes them out as GPX 1.1. The returned text is empty if that file
        // was not written.
        const std::string in = folder.File(name);
        const std::string out = folder.File(std::string(name) + ".back.gpx");
        testkit::WriteBytes(in, document);
        const std::string command = std::string("gpsbabel -t -i ") + format + " -f '" + in +
                                    "' -o gpx,gpxver=1.1 -F '" + out + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return testkit::ReadBytes(out).value_or("");
    }

    void ExpectSamePoints(const std::vector<ReadPoint>& read, bool withTimes) {
        // The reference is fixes, not track, because only fixes kept in segments reach the
        // exported file.
        ASSERT_EQ(read.size(), fixes.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_NEAR(read[i].latitude, fixes[i].Position.Latitude, 1e-7) << i;
            EXPECT_NEAR(read[i].longitude, fixes[i].Position.Longitude, 1e-7) << i;
            // Every reference fix has an altitude, since segments leave out fixes without one; a
            // point read back without an elevation compares as -1e9 and fails.
            EXPECT_NEAR(read[i].elevation.value_or(-1e9), *fixes[i].AltitudeMetres, 0.005) << i;
            if (withTimes) {
                EXPECT_EQ(read[i].time, IsoUtcText(fixes[i].UtcMilliseconds)) << i;
            }
        }
    }

    testkit::TempFolder folder;
    // A climb out with a lost link, so that both halves and the break between
    // them are read.
    std::vector<TrackEntry> track = testing::ScriptedTrack("G3 A20 L15 A20");
    // This relies on track being declared above fixes, because members are initialised in
    // declaration order.
    std::vector<TrackEntry> fixes = [this] {
        std::vector<TrackEntry> all;
        for (const auto& segment : TrackSegments(track)) {
            all.insert(all.end(), segment.begin(), segment.end());
        }
        return all;
    }();
};

TEST_F(GpsbabelTest, ReadsTheGpxTrackWithItsPointsTimesAndAltitudes) {
    const std::string back = ReadBack(GpxDocument(track, "Flug"), "gpx", "flight.gpx");
    const auto tracks = GpxTracks(back);
    ASSERT_EQ(tracks.size(), 1u) << back;
    ExpectSamePoints(tracks[0], true);
    // A second <trkseg> in the read-back text shows that the lost link still splits the track.
    EXPECT_NE(back.find("<trkseg>", back.find("<trkseg>") + 1), std::string::npos)
        << "the lost link's break survives";
}

TEST_F(GpsbabelTest, ReadsTheKmlLineAndTimedTrackWithTheSamePoints) {
    const std::string back = ReadBack(KmlDocument(track, "Flug"), "kml", "flight.kml");
    // A track for each segment of the line drawn in the air, then one for
    // each segment of the timed track.
    auto tracks = GpxTracks(back);
    // Four tracks: two segments of the line drawn in the air, then two segments of the timed
    // track.
    ASSERT_EQ(tracks.size(), 4u) << back;
    EXPECT_EQ(tracks[0].size() + tracks[1].size(), fixes.size());
    // Joining each pair restores the whole run of fixes. Only the timed track is checked for
    // times, because the line's points carry none.
    tracks[0].insert(tracks[0].end(), tracks[1].begin(), tracks[1].end());
    tracks[2].insert(tracks[2].end(), tracks[3].begin(), tracks[3].end());
    ExpectSamePoints(tracks[0], false);
    ExpectSamePoints(tracks[2], true);
}

}  // namespace
}  // namespace quorvel::viewer::record
