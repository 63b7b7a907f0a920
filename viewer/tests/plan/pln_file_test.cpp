/*
 * Tests reading and writing the profile-form plan file. A plan that was read keeps its source
 * text. The writer uses it to reproduce untouched bytes and to rewrite only the edited lines,
 * while a new plan is written whole in the simulator's key order with CR LF and Windows-1252 text.
 * Parameterised suites run the same checks over hand-written variants. They also run over damaged
 * files, each of which must be refused with its exact line, problem and field. PlanErrorText turns
 * such an error into a message in either language.
 */
#include <gtest/gtest.h>

#include <string>

#include "viewer/core/plan/pln_reader.h"
#include "viewer/core/plan/pln_writer.h"

namespace quorvel::viewer::plan {
namespace {

// As the simulator writes a plan: CR LF, degrees without leading zeros, a key
// this program doesn't know (departure_position) and a Windows-1252 ü.
constexpr std::string_view kSimulatorPlan =
    "[flightplan]\r\n"
    "title=EDDF to EDDM\r\n"
    "description=EDDF, EDDM\r\n"
    "type=VFR\r\n"
    "routetype=0\r\n"
    "cruising_altitude=5500\r\n"
    "departure_id=EDDF, N50* 1.98', E8* 34.26', +000364.00\r\n"
    "departure_position=PARKING 1\r\n"
    "destination_id=EDDM, N48* 21.23', E11* 47.17', +001486.00\r\n"
    "departure_name=Frankfurt/Main\r\n"
    "destination_name=M\xFCnchen\r\n"
    "waypoint.0=EDDF, A, N50* 1.98', E8* 34.26', +000364.00, \r\n"
    "waypoint.1=WUR, V, N49* 43.22', E9* 56.03', +000000.00, \r\n"
    "waypoint.2=EDDM, A, N48* 21.23', E11* 47.17', +001486.00, \r\n";

// Reads bytes that must parse, printing the English error message if they don't; on failure it
// returns an empty plan so the test can carry on.
FlightPlan Read(std::string_view bytes) {
    auto plan = ReadPlan(bytes);
    EXPECT_TRUE(plan) << (plan ? "" : PlanErrorText(plan.error().code, "x.pln", Language::English));
    return plan ? std::move(plan).value() : FlightPlan{};
}

// Replaces every occurrence. The search resumes after the inserted text, so a replacement that
// contains `from` isn't replaced again: "\r\n" to "\r\n\r\n" doubles each line end exactly once.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out(text);
    for (std::size_t at = out.find(from); at != std::string::npos;
         at = out.find(from, at + to.size())) {
        out.replace(at, from.size(), to);
    }
    return out;
}

TEST(PlnRead, ReadsEveryFieldOfTheSimulatorsPlan) {
    const FlightPlan plan = Read(kSimulatorPlan);
    EXPECT_EQ(plan.Title, "EDDF to EDDM");
    EXPECT_EQ(plan.Description, "EDDF, EDDM");
    EXPECT_EQ(plan.Type, "VFR");
    EXPECT_EQ(plan.RouteType, "0");
    EXPECT_EQ(plan.CruisingAltitudeFeet, 5500);
    EXPECT_EQ(plan.DepartureName, "Frankfurt/Main");
    // The single byte \xFC in the file becomes the ü of the expected name, so text is converted
    // when read.
    EXPECT_EQ(plan.DestinationName, "München");
    ASSERT_TRUE(plan.Departure && plan.Destination);
    EXPECT_EQ(plan.Departure->Id, "EDDF");
    // 1.98 minutes of arc after 50 degrees.
    EXPECT_DOUBLE_EQ(plan.Departure->Position.Latitude, 50 + 1.98 / 60);
    EXPECT_EQ(plan.Destination->Id, "EDDM");
    EXPECT_DOUBLE_EQ(plan.Destination->AltitudeFeet, 1486);
    ASSERT_EQ(plan.Waypoints.size(), 3u);
    EXPECT_EQ(plan.Waypoints[1].Id, "WUR");
    EXPECT_EQ(plan.Waypoints[1].Type, WaypointType::Vor);
    EXPECT_DOUBLE_EQ(plan.Waypoints[1].Position.Longitude, 9 + 56.03 / 60);
    EXPECT_EQ(plan.Waypoints[2].Type, WaypointType::Airport);
    // The whole file is kept unchanged as SourceText, which writing back relies on.
    EXPECT_EQ(plan.SourceText, kSimulatorPlan);
}

// Plans as other programs and hands write them: each must read, and come
// out byte for byte as it went in when nothing was edited.
struct SourceCase {
    // The name is the test-name suffix and what PrintTo shows instead of the long text.
    const char* name;
    std::string text;
};

void PrintTo(const SourceCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<SourceCase> Sources() {
    // Variants: LF only, zero-padded degrees, south and west with a negative altitude and a last
    // field filled, missing trailing fields, empty values, a comment line, unknown keys and
    // another section, no final line end, and upper-case keys and section. waypoint.9 under
    // [other] must not count as a gap in the route.
    return {
        {"Simulator", std::string(kSimulatorPlan)},
        {"LineFeedsOnly", Replaced(kSimulatorPlan, "\r\n", "\n")},
        {"LeadingZeros", Replaced(Replaced(kSimulatorPlan, "E8* 34.26'", "E008* 34.26'"),
                                  "N50* 1.98'", "N50* 01.98'")},
        {"SouthWestAndSigns",
         "[flightplan]\r\ntitle=KLAX\r\nwaypoint.0=KLAX, A, N33* 56.55', W118* 24.48', "
         "+000125.00, \r\nwaypoint.1=BOAT, U, S12* 3.00', W001* 0.10', -000010.50, V23\r\n"},
        {"MissingFields", "[flightplan]\nwaypoint.0=WP1, U, N50* 0.00', E8* 0.00', +0, \n"},
        {"EmptyFields",
         "[flightplan]\r\ntitle=\r\ncruising_altitude=\r\ndeparture_id=\r\ndeparture_name=\r\n"
         "waypoint.0=WP1, U, N50* 0.00', E8* 0.00', +000000.00\r\n"},
        {"UnknownKeysAndSections",
         "; made by hand\r\n[flightplan]\r\nAppVersion=9.1\r\ntitle=Test\r\nwaypoint.0=A1, I, N50* "
         "0.00', E8* 0.00', +000000.00, \r\nextra=kept\r\n\r\n[other]\r\nwaypoint.9=x\r\n"},
        {"NoFinalLineEnd", Replaced(kSimulatorPlan, "+001486.00, \r\n", "+001486.00, ")},
        {"UpperCaseKeys",
         Replaced(Replaced(kSimulatorPlan, "title=", "TITLE="), "[flightplan]", "[FlightPlan]")},
    };
}

class PlnSources : public ::testing::TestWithParam<SourceCase> {};

TEST_P(PlnSources, ComeOutByteForByteWhenNothingWasEdited) {
    const FlightPlan plan = Read(GetParam().text);
    // Unedited, a plan must come out as exactly the bytes it was read from.
    EXPECT_EQ(PlnText(plan), GetParam().text);
}

TEST_P(PlnSources, ReadAgainAsTheSamePlanWhenWrittenAfresh) {
    FlightPlan plan = Read(GetParam().text);
    // Clearing SourceText forces a whole fresh write, and the reread must compare equal to the
    // first read.
    plan.SourceText.clear();
    const std::string written = PlnText(plan);
    FlightPlan again = Read(written);
    again.SourceText.clear();
    EXPECT_EQ(again, plan) << written;
}

INSTANTIATE_TEST_SUITE_P(Plans, PlnSources, ::testing::ValuesIn(Sources()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PlnWrite, ANewPlanIsWrittenWholeInTheSimulatorsFormAndOrder) {
    FlightPlan plan;
    plan.Title = "Rundflug über Würzburg";
    plan.CruisingAltitudeFeet = 3500;
    plan.Waypoints = {
        {"EDFE", WaypointType::Airport, {49 + 57.68 / 60, 8 + 38.55 / 60}, 364, {}, "Egelsbach"},
        {"WP1", WaypointType::User, {49 + 47.995 / 60, 9 + 59.996 / 60}, 0, {}, {}},
        {"EDFE", WaypointType::Airport, {49 + 57.68 / 60, 8 + 38.55 / 60}, 364, {}, "Egelsbach"},
    };
    // Departure and destination are filled from the waypoints, here EDFE for both.
    FillEndpoints(plan);
    // A fresh plan pads degrees to three digits and rounds minutes to two decimals: 47.995 becomes
    // 48.00, and 59.996 becomes 60.00, which carries into the degrees as E010* 00.00'.
    EXPECT_EQ(PlnText(plan),
              "[flightplan]\r\n"
              "title=Rundflug \xFC"
              "ber W\xFCrzburg\r\n"
              "description=\r\n"
              "type=VFR\r\n"
              "routetype=0\r\n"
              "cruising_altitude=3500\r\n"
              "departure_id=EDFE, N49* 57.68', E008* 38.55', +000364.00\r\n"
              "destination_id=EDFE, N49* 57.68', E008* 38.55', +000364.00\r\n"
              "departure_name=Egelsbach\r\n"
              "destination_name=Egelsbach\r\n"
              "waypoint.0=EDFE, A, N49* 57.68', E008* 38.55', +000364.00, \r\n"
              "waypoint.1=WP1, U, N49* 48.00', E010* 00.00', +000000.00, \r\n"
              "waypoint.2=EDFE, A, N49* 57.68', E008* 38.55', +000364.00, \r\n");
}

// An edit rewrites only the lines it changed, in the simulator's form;
// every other byte, the unknown key included, stays.
TEST(PlnWrite, AnEditedPlanChangesOnlyItsEditedLines) {
    FlightPlan plan = Read(kSimulatorPlan);
    plan.Waypoints[1].Position.Latitude = 49.5;
    plan.Waypoints.pop_back();
    plan.Title = "Kürzer";
    FillEndpoints(plan);
    // The untouched departure line keeps its unpadded form, while the changed destination and
    // waypoint.1 lines are written padded; waypoint.2 is gone.
    EXPECT_EQ(PlnText(plan),
              "[flightplan]\r\n"
              "title=K\xFCrzer\r\n"
              "description=EDDF, EDDM\r\n"
              "type=VFR\r\n"
              "routetype=0\r\n"
              "cruising_altitude=5500\r\n"
              "departure_id=EDDF, N50* 1.98', E8* 34.26', +000364.00\r\n"
              "departure_position=PARKING 1\r\n"
              "destination_id=EDDF, N50* 01.98', E008* 34.26', +000364.00\r\n"
              "departure_name=Frankfurt/Main\r\n"
              "destination_name=Frankfurt/Main\r\n"
              "waypoint.0=EDDF, A, N50* 1.98', E8* 34.26', +000364.00, \r\n"
              "waypoint.1=WUR, V, N49* 30.00', E009* 56.03', +000000.00, \r\n");
}

// Both line ends in the title become spaces, a character Windows-1252 lacks becomes '?', and the
// comma inside the id is dropped because commas separate waypoint fields. The rewritten line still
// reads as a VOR, so no field shifted.
TEST(PlnWrite, TextThatWouldBreakTheFileIsMadeSafe) {
    FlightPlan plan = Read(kSimulatorPlan);
    plan.Title = "Zwei\r\nZeilen ✈";
    plan.Waypoints[1].Id = "Halle, Saale";
    const std::string written = PlnText(plan);
    EXPECT_NE(written.find("title=Zwei  Zeilen ?\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("waypoint.1=Halle Saale, V, "), std::string::npos) << written;
    const FlightPlan read = Read(written);
    ASSERT_EQ(read.Waypoints.size(), 3u);
    EXPECT_EQ(read.Waypoints[1].Type, WaypointType::Vor);
}

// The expected error is {line, problem, field}, with the field empty where the whole file is
// refused.
struct DamagedCase {
    const char* name;
    std::string text;
    PlanError error;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<DamagedCase> Damaged() {
    const std::string plan(kSimulatorPlan);
    return {
        {"Empty", "", {1, PlanProblem::NotAPlan, {}}},
        {"OtherProfile", "[CONFIG]\r\nBW=1\r\n", {1, PlanProblem::NotAPlan, {}}},
        {"Binary", std::string("\x89PNG\r\n\x1A\n\0\0", 10), {1, PlanProblem::NotAPlan, {}}},
        {"NoRoute", "[flightplan]\r\ntitle=x\r\n", {1, PlanProblem::NoWaypoints, {}}},
        {"Gap",
         Replaced(plan, "waypoint.2", "waypoint.3"),
         {14, PlanProblem::MissingWaypoint, "waypoint.3"}},
        {"NotANumber",
         Replaced(plan, "waypoint.2", "waypoint.x"),
         {14, PlanProblem::MissingWaypoint, "waypoint.x"}},
        {"EmptyWaypoint",
         Replaced(plan, "WUR, V, N49* 43.22', E9* 56.03', +000000.00, ", ""),
         {13, PlanProblem::TooFewParts, "waypoint.1"}},
        {"Type", Replaced(plan, "WUR, V,", "WUR, X,"), {13, PlanProblem::BadType, "waypoint.1"}},
        {"Latitude",
         Replaced(plan, "N49* 43.22'", "N49* 63.22'"),
         {13, PlanProblem::BadLatitude, "waypoint.1"}},
        {"Longitude",
         Replaced(plan, "E9* 56.03'", "9* 56.03'"),
         {13, PlanProblem::BadLongitude, "waypoint.1"}},
        {"Altitude",
         Replaced(plan, "+000000.00", "+0O0000.00"),
         {13, PlanProblem::BadAltitude, "waypoint.1"}},
        {"Cruising",
         Replaced(plan, "=5500", "=5500 ft"),
         {6, PlanProblem::BadCruisingAltitude, "cruising_altitude"}},
        {"Departure",
         Replaced(plan, "departure_id=EDDF, N50", "departure_id=EDDF, X50"),
         {7, PlanProblem::BadLatitude, "departure_id"}},
        {"Destination",
         Replaced(plan, "destination_id=EDDM, N48* 21.23',", "destination_id=EDDM,"),
         {9, PlanProblem::TooFewParts, "destination_id"}},
        {"LineCountWithBlankLines",
         Replaced(plan, "\r\n", "\r\n\r\n").append("waypoint.5=x"),
         {29, PlanProblem::MissingWaypoint, "waypoint.5"}},
    };
}

class PlnDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(PlnDamaged, IsRefusedWithItsLine) {
    const auto read = ReadPlan(GetParam().text);
    ASSERT_FALSE(read);
    // The message is printed on a mismatch so the failing case shows what the reader found.
    EXPECT_EQ(read.error().code, GetParam().error)
        << PlanErrorText(read.error().code, "x.pln", Language::English);
}

INSTANTIATE_TEST_SUITE_P(Files, PlnDamaged, ::testing::ValuesIn(Damaged()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PlanErrorText, NamesFileLineFieldAndFaultInEachLanguage) {
    // The message gives file, line, field and fault; an error with no field leaves that part out.
    const PlanError error{13, PlanProblem::BadLatitude, "waypoint.1"};
    EXPECT_EQ(PlanErrorText(error, "EDDF-EDDM.pln", Language::English),
              "EDDF-EDDM.pln, line 13: waypoint.1: the latitude can't be read");
    EXPECT_EQ(PlanErrorText(error, "EDDF-EDDM.pln", Language::German),
              "EDDF-EDDM.pln, Zeile 13: waypoint.1: Die Breite ist nicht lesbar");
    EXPECT_EQ(PlanErrorText({1, PlanProblem::NotAPlan, {}}, "a.pln", Language::German),
              "a.pln, Zeile 1: Die Datei ist kein Flugplan");
}

}  // namespace
}  // namespace quorvel::viewer::plan
