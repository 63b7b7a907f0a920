/*
 * Checks that ReadPlan turns the XML form of a plan file into a FlightPlan, and that it refuses
 * damaged copies with a PlanError giving the line, the kind of problem and the element at fault.
 * It also checks that ParseXml, the scanner beneath ReadPlan, decodes references and signals
 * malformed input by leaving Root empty. Every damaged case is made from one intact text by a
 * single substitution, so it differs from a plan known to read in exactly one place.
 */
#include <gtest/gtest.h>

#include <string>

#include "viewer/core/plan/pln_reader.h"
#include "viewer/core/plan/xml_scanner.h"

namespace quorvel::viewer::plan {
namespace {

constexpr std::string_view kXmlPlan =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<SimBase.Document Type=\"AceXML\" version=\"1,0\">\r\n"
    "    <Descr>AceXML Document</Descr>\r\n"
    "    <FlightPlan.FlightPlan>\r\n"
    "        <Title>EDDF to EDDM</Title>\r\n"
    "        <FPType>IFR</FPType>\r\n"
    "        <RouteType>LowAlt</RouteType>\r\n"
    "        <CruisingAlt>9000</CruisingAlt>\r\n"
    "        <DepartureID>EDDF</DepartureID>\r\n"
    "        <DepartureLLA>N50° 1' 59.00\",E8° 34' 14.00\",+000364.00</DepartureLLA>\r\n"
    "        <DestinationID>EDDM</DestinationID>\r\n"
    "        <DestinationLLA>N48° 21' 14.00\",E11° 47' 10.00\",+001486.00</DestinationLLA>\r\n"
    "        <Descr>EDDF, EDDM</Descr>\r\n"
    "        <DepartureName>Frankfurt &amp; Main</DepartureName>\r\n"
    "        <DestinationName>München</DestinationName>\r\n"
    "        <!-- the route -->\r\n"
    "        <ATCWaypoint id=\"EDDF\">\r\n"
    "            <ATCWaypointType>Airport</ATCWaypointType>\r\n"
    "            <WorldPosition>N50° 1' 59.00\",E8° 34' 14.00\",+000364.00</WorldPosition>\r\n"
    "            <ICAO><ICAOIdent>EDDF</ICAOIdent></ICAO>\r\n"
    "        </ATCWaypoint>\r\n"
    "        <ATCWaypoint id=\"WUR\">\r\n"
    "            <ATCWaypointType>VOR</ATCWaypointType>\r\n"
    "            <WorldPosition>N49° 43' 13.00\",E9° 56' 2.00\",+000000.00</WorldPosition>\r\n"
    "            <ATCAirway>Z10</ATCAirway>\r\n"
    "        </ATCWaypoint>\r\n"
    "        <ATCWaypoint>\r\n"
    "            <ATCWaypointType>Airport</ATCWaypointType>\r\n"
    "            <WorldPosition>N48° 21' 14.00\",E11° 47' 10.00\",+001486.00</WorldPosition>\r\n"
    "            <ICAO><ICAOIdent>EDDM</ICAOIdent></ICAO>\r\n"
    "        </ATCWaypoint>\r\n"
    "    </FlightPlan.FlightPlan>\r\n"
    "</SimBase.Document>\r\n";

TEST(PlnXml, ReadsTheLaterFormOfPlanFiles) {
    // ReadPlan yields either a FlightPlan or an error; on failure the message from PlanErrorText
    // is printed, so the reason appears in the test log.
    const auto read = ReadPlan(kXmlPlan);
    ASSERT_TRUE(read) << PlanErrorText(read.error().code, "x.pln", Language::English);
    const FlightPlan& plan = read.value();
    EXPECT_EQ(plan.Title, "EDDF to EDDM");
    EXPECT_EQ(plan.Type, "IFR");
    EXPECT_EQ(plan.RouteType, "LowAlt");
    EXPECT_EQ(plan.Description, "EDDF, EDDM");
    EXPECT_EQ(plan.CruisingAltitudeFeet, 9000);
    EXPECT_EQ(plan.DepartureName, "Frankfurt & Main");
    EXPECT_EQ(plan.DestinationName, "München");
    ASSERT_TRUE(plan.Departure && plan.Destination);
    EXPECT_EQ(plan.Destination->Id, "EDDM");
    // Degrees, minutes and seconds become decimal degrees: 11° 47' 10" is 11 + 0.783333 + 0.002778
    // = 11.786111.
    EXPECT_DOUBLE_EQ(plan.Destination->Position.Longitude, 11 + 47.0 / 60 + 10.0 / 3600);
    ASSERT_EQ(plan.Waypoints.size(), 3u);
    const Waypoint& vor = plan.Waypoints[1];
    EXPECT_EQ(vor.Id, "WUR");
    EXPECT_EQ(vor.Type, WaypointType::Vor);
    EXPECT_EQ(vor.Airway, "Z10");
    EXPECT_DOUBLE_EQ(vor.Position.Latitude, 49 + 43.0 / 60 + 13.0 / 3600);
    EXPECT_EQ(plan.Waypoints[2].Id, "EDDM");  // from ICAOIdent without an id
    EXPECT_TRUE(plan.SourceText.empty());     // saved in the profile form only
}

// Only the first occurrence of from is replaced, in a copy of text. If from is missing, the test
// fails but the unchanged copy is returned, so the loop still runs. The first occurrence matters:
// the first "</ATCWaypointType>" is in the EDDF waypoint.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out(text);
    const std::size_t at = out.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? out : out.replace(at, from.size(), to);
}

TEST(PlnXml, DamagedFilesAreRefusedWithTheirLine) {
    const struct {
        std::string text;
        // The expected error holds the line, counted from one, where the problem is found, the
        // kind of problem, and the element whose value was refused, which is empty for malformed
        // XML.
        PlanError error;
    } cases[] = {
        {Replaced(kXmlPlan, "</ATCWaypointType>", "</ATCWaypointTyp>"),
         {18, PlanProblem::BadXml, {}}},
        {Replaced(kXmlPlan, "</SimBase.Document>", ""), {34, PlanProblem::BadXml, {}}},
        {Replaced(kXmlPlan, "&amp;", "&"), {14, PlanProblem::BadXml, {}}},
        {Replaced(kXmlPlan, "id=\"WUR\"", "id=WUR"), {22, PlanProblem::BadXml, {}}},
        {std::string(kXmlPlan) + "<x/>", {34, PlanProblem::BadXml, {}}},
        {Replaced(kXmlPlan, "<ATCWaypointType>VOR", "<ATCWaypointType>TACAN"),
         {23, PlanProblem::BadType, "ATCWaypointType"}},
        {Replaced(kXmlPlan, "N49° 43' 13.00\"", "N49° 43' 73.00\""),
         {24, PlanProblem::BadLatitude, "WorldPosition"}},
        {Replaced(kXmlPlan, "E9° 56' 2.00\"", "E9 56 2"),
         {24, PlanProblem::BadLongitude, "WorldPosition"}},
        {Replaced(kXmlPlan, "<CruisingAlt>9000", "<CruisingAlt>FL90"),
         {8, PlanProblem::BadCruisingAltitude, "CruisingAlt"}},
        {Replaced(kXmlPlan, "+001486.00</DestinationLLA>", "</DestinationLLA>"),
         {12, PlanProblem::BadAltitude, "DestinationLLA"}},
        {"<SimBase.Document><Descr>x</Descr></SimBase.Document>",
         {1, PlanProblem::NotAPlan, "SimBase.Document"}},
        {"<a><FlightPlan.FlightPlan>\n<Title>t</Title>\n</FlightPlan.FlightPlan></a>",
         {1, PlanProblem::NoWaypoints, "FlightPlan.FlightPlan"}},
        {std::string(100, '<') + "a>", {1, PlanProblem::BadXml, {}}},
    };
    // Each case must fail with exactly the expected PlanError, compared whole, so a wrong line or
    // element fails just as a wrong problem does. For example, removing the closing root tag and
    // appending <x/> after it are both reported on the line after the final CRLF.
    for (const auto& c : cases) {
        const auto read = ReadPlan(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error().code, c.error)
            << PlanErrorText(read.error().code, "x.pln", Language::English);
    }
}

// Attributes may use single quotes, and character references may be hex or decimal. Text gathers
// CDATA unchanged and ordinary text with its references decoded, in order, giving "<raw> & " then
// "t>". The comment is dropped, and the empty element c becomes the only child.
TEST(XmlScanner, DecodesReferencesAndKeepsCdataAsText) {
    const XmlDocument document =
        ParseXml("<r a='1 &lt; 2' b=\"&#x41;&#66;\"><![CDATA[<raw> & ]]>t&gt;<c/><!-- x --></r>");
    ASSERT_TRUE(document.Root);
    EXPECT_EQ(document.Root->Attributes.at("a"), "1 < 2");
    EXPECT_EQ(document.Root->Attributes.at("b"), "AB");
    EXPECT_EQ(document.Root->Text, "<raw> & t>");
    ASSERT_EQ(document.Root->Children.size(), 1u);
    EXPECT_EQ(document.Root->Children[0].Name, "c");
    // Each input lacks a well-formed single root: a zero or surrogate character reference, an
    // unknown entity, an unquoted attribute, an unclosed or unopened element, no element at all,
    // unterminated CDATA, or two roots.
    for (const char* broken : {"<r>&#0;</r>", "<r>&#xD800;</r>", "<r>&unknown;</r>", "<r a=1/>",
                               "<r>", "</r>", "", "text", "<r><![CDATA[x</r>", "<r/><r/>"}) {
        EXPECT_FALSE(ParseXml(broken).Root) << broken;
    }
}

}  // namespace
}  // namespace quorvel::viewer::plan
