/*
 * Tests GpxRouteText, which writes a FlightPlan as a GPX route. The text is parsed back with
 * ParseXml, and each rtept is compared in order with its waypoint: position, height in metres, Id
 * as name, and airfield Name as desc. A second test feeds control characters into the names. A
 * third round-trips the file through gpsbabel when the build gives its path in QUORVEL_GPSBABEL.
 */
#include "viewer/core/plan/gpx_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"
#include "viewer/core/plan/xml_scanner.h"

namespace quorvel::viewer::plan {
namespace {

// Names that need escaping, both hemisphere sides, a negative height and a
// point without an airfield's name.
FlightPlan TrickyPlan() {
    // The plan holds characters that need XML escaping, a southern and western point, a negative
    // altitude, a point a hair off zero on each axis, and waypoints without a Name.
    FlightPlan plan;
    plan.Title = "Rundflug <Süd> & \"Nord\"";
    plan.Waypoints = {
        {"EDDF", WaypointType::Airport, {50.0330556, 8.5705556}, 364, {}, "Frankfurt/Main"},
        {"WP1", WaypointType::User, {-33.9425, -118.408}, -12.5, {}, {}},
        {"D'OR", WaypointType::Vor, {0.0000001, -0.0000001}, 0, {}, {}},
        {"EDDM", WaypointType::Airport, {48.3538889, 11.7861111}, 1486, {}, "München & Co"},
    };
    return plan;
}

// The whole text must parse as a number, so a trailing unit or stray character fails the test
// instead of being read as its prefix.
double Number(const std::string& text) {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    EXPECT_EQ(used, text.size()) << text;
    return value;
}

std::string ChildText(const XmlElement& element, const char* name) {
    const XmlElement* child = element.Child(name);
    // "(none)" marks an absent child, so a missing desc is told apart from an empty one.
    return child ? child->Text : std::string("(none)");
}

// The points of a GPX file's route, compared with the plan's: a reader that
// takes the file otherwise than it is meant fails here.
void ExpectRouteOf(const FlightPlan& plan, std::string_view gpx, double tolerance) {
    const XmlDocument document = ParseXml(gpx);
    ASSERT_TRUE(document.Root) << "fault at line " << document.Fault.Line << "\n" << gpx;
    ASSERT_EQ(document.Root->Name, "gpx");
    const XmlElement* route = document.Root->Child("rte");
    ASSERT_TRUE(route);
    EXPECT_EQ(ChildText(*route, "name"), plan.Title);
    std::size_t index = 0;
    // Children other than rtept, such as the route's name, are skipped. The count check after the
    // loop catches a file with fewer points than the plan.
    for (const XmlElement& point : route->Children) {
        if (point.Name != "rtept") {
            continue;
        }
        ASSERT_LT(index, plan.Waypoints.size());
        const Waypoint& waypoint = plan.Waypoints[index++];
        SCOPED_TRACE(waypoint.Id);
        EXPECT_NEAR(Number(point.Attributes.at("lat")), waypoint.Position.Latitude, tolerance);
        EXPECT_NEAR(Number(point.Attributes.at("lon")), waypoint.Position.Longitude, tolerance);
        // The plan's altitude is in feet and GPX in metres: 364 ft × 0.3048 = 110.9472 m, allowed
        // 5 mm.
        EXPECT_NEAR(Number(ChildText(point, "ele")), waypoint.AltitudeFeet * 0.3048, 0.005);
        EXPECT_EQ(ChildText(point, "name"), waypoint.Id);
        EXPECT_EQ(ChildText(point, "desc"), waypoint.Name.empty() ? "(none)" : waypoint.Name);
    }
    EXPECT_EQ(index, plan.Waypoints.size());
}

TEST(GpxRoute, HoldsEveryWaypointInOrderWithItsPositionHeightAndNames) {
    const FlightPlan plan = TrickyPlan();
    const std::string gpx = GpxRouteText(plan, "Quorvel & Co");
    // A tolerance of half of 1e-7 degrees means positions must be written rounded to seven
    // decimals.
    ExpectRouteOf(plan, gpx, 0.5e-7);
    EXPECT_NE(gpx.find("creator=\"Quorvel &amp; Co\""), std::string::npos);
    EXPECT_NE(gpx.find("<type>VOR</type>"), std::string::npos);
    // The point a hair off zero must come out in fixed notation with its sign, not in exponent
    // form.
    EXPECT_NE(gpx.find("lat=\"0.0000001\" lon=\"-0.0000001\""), std::string::npos) << gpx;
}

TEST(GpxRoute, ControlCharactersCantBreakTheFile) {
    FlightPlan plan;
    // The literal is split so that the b is not read as part of the \x01 escape. The explicit
    // length 3 keeps exactly a, the byte 0x01 and b.
    plan.Title = std::string(
        "a\x01"
        "b",
        3);
    plan.Waypoints = {{"X\x1B", WaypointType::User, {50, 8}, 0, {}, {}}};
    const XmlDocument document = ParseXml(GpxRouteText(plan, "q"));
    ASSERT_TRUE(document.Root);
    // The control byte comes back as a space, and the file still parses.
    EXPECT_EQ(ChildText(*document.Root->Child("rte"), "name"), "a b");
}

// A real consumer: Debian's gpsbabel reads the route and writes it again as
// GPX; its points must be the plan's.
TEST(GpxRoute, GpsbabelReadsTheSamePoints) {
#ifndef QUORVEL_GPSBABEL
    GTEST_SKIP() << "gpsbabel is not installed";
#else
    const FlightPlan plan = TrickyPlan();
    const testkit::TempFolder folder;
    const std::string in = folder.File("route.gpx");
    const std::string out = folder.File("again.gpx");
    testkit::WriteBytes(in, GpxRouteText(plan, "Quorvel"));
    const std::string command = std::string("'") + QUORVEL_GPSBABEL + "' -r -i gpx -f '" + in +
                                "' -o gpx -F '" + out + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto again = testkit::ReadBytes(out);
    ASSERT_TRUE(again);
    // The comparison is looser than the direct test's half of 1e-7.
    ExpectRouteOf(plan, *again, 1e-7);
#endif
}

}  // namespace
}  // namespace quorvel::viewer::plan
