// Properties of the plan files over generated plans and damaged files: what
// is written reads back as the same plan, and a file, however damaged, is
// either refused or read whole, so that writing it gives back its bytes.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <string>
#include <vector>

#include "viewer/core/plan/pln_reader.h"
#include "viewer/core/plan/pln_writer.h"

namespace quorvel::viewer::plan {
namespace {

// Ids include an empty one, a non-ASCII one and ones with a space, '=' or brackets, characters
// that carry meaning in the profile form, so the round trip must keep each as it was.
const std::vector<std::string> kIds = {"EDDF", "WUR", "WP1", "", "Ä1", "A B", "x=y", "[s]"};
// Titles with leading or trailing whitespace, a comma and quote characters in various mixes; each
// must come back from a write and read unchanged.
const std::vector<std::string> kTexts = {"",       "Rundflug", "über Würzburg", " lead",
                                         "tail\t", "a, b",     "\"q\"",         "'q'",
                                         "\"",     "'q\"",     "\"\"q\""};

// Coordinates are drawn as integer millionths of a degree; inRange excludes its upper bound, so
// exactly ±90 and ±180 occur. Altitudes are drawn in hundredths of a foot up to about ±1,000,000
// ft. The type comes from one of five letters through WaypointTypeOf.
rc::Gen<Waypoint> AnyWaypoint() {
    return rc::gen::apply(
        [](const std::string& id, char type, int latitude, int longitude, int feet) {
            return Waypoint{
                id, *WaypointTypeOf(type), {latitude / 1e6, longitude / 1e6}, feet / 100.0, {}, {}};
        },
        rc::gen::elementOf(kIds), rc::gen::element('A', 'V', 'N', 'I', 'U'),
        rc::gen::inRange(-90000000, 90000001), rc::gen::inRange(-180000000, 180000001),
        rc::gen::inRange(-100000000, 100000000));
}

// Reads bytes that must parse; a refused file fails the property at once.
FlightPlan Reread(std::string_view bytes) {
    auto read = ReadPlan(bytes);
    RC_ASSERT(read.ok());
    return std::move(read).value();
}

RC_GTEST_PROP(PlanFileProperties, AWrittenPlanReadsBackAsItWasRounded, ()) {
    FlightPlan plan;
    plan.Title = *rc::gen::elementOf(kTexts);
    plan.CruisingAltitudeFeet = *rc::gen::inRange(0, 60000);
    plan.Waypoints = *rc::gen::nonEmpty(rc::gen::container<std::vector<Waypoint>>(AnyWaypoint()));
    FillEndpoints(plan);
    const std::string written = PlnText(plan);
    const FlightPlan read = Reread(written);
    RC_ASSERT(read.Title == plan.Title);
    RC_ASSERT(read.CruisingAltitudeFeet == plan.CruisingAltitudeFeet);
    RC_ASSERT(read.Waypoints.size() == plan.Waypoints.size());
    for (std::size_t i = 0; i < read.Waypoints.size(); ++i) {
        const Waypoint& was = plan.Waypoints[i];
        const Waypoint& is = read.Waypoints[i];
        RC_ASSERT(is.Id == was.Id);
        RC_ASSERT(is.Type == was.Type);
        // The file holds minutes with two decimals, so a coordinate may move by half of 0.01
        // minute, 0.005/60 degree, plus a tiny floating-point allowance; altitudes have two
        // decimals, so up to 0.005 ft.
        RC_ASSERT(std::abs(is.Position.Latitude - was.Position.Latitude) <= 0.005 / 60 + 1e-12);
        RC_ASSERT(std::abs(is.Position.Longitude - was.Position.Longitude) <= 0.005 / 60 + 1e-12);
        RC_ASSERT(std::abs(is.AltitudeFeet - was.AltitudeFeet) <= 0.005 + 1e-9);
    }
    // The read plan keeps the text it came from, so writing it again must give exactly the bytes
    // just written.
    RC_ASSERT(PlnText(read) == written);
}

// A profile-form plan in the simulator's layout, the base for the damaged profile files.
const std::string kPlan =
    "[flightplan]\r\ntitle=EDDF to EDDM\r\ntype=VFR\r\ncruising_altitude=5500\r\n"
    "departure_id=EDDF, N50* 1.98', E8* 34.26', +000364.00\r\n"
    "destination_id=EDDM, N48* 21.23', E11* 47.17', +001486.00\r\n"
    "waypoint.0=EDDF, A, N50* 1.98', E8* 34.26', +000364.00, \r\n"
    "waypoint.1=WUR, V, N49* 43.22', E9* 56.03', +000000.00, \r\n"
    "waypoint.2=EDDM, A, N48* 21.23', E11* 47.17', +001486.00, \r\n";

// The XML form, with degrees, minutes and seconds; ReadPlan is handed both forms through the same
// call.
const std::string kXml =
    "<?xml version=\"1.0\"?>\n<SimBase.Document><FlightPlan.FlightPlan><Title>t</Title>\n"
    "<CruisingAlt>9000</CruisingAlt><DepartureID>EDDF</DepartureID>\n"
    "<DepartureLLA>N50° 1' 59.00\",E8° 34' 14.00\",+000364.00</DepartureLLA>\n"
    "<ATCWaypoint id=\"EDDF\"><ATCWaypointType>Airport</ATCWaypointType>\n"
    "<WorldPosition>N50° 1' 59.00\",E8° 34' 14.00\",+000364.00</WorldPosition></ATCWaypoint>\n"
    "</FlightPlan.FlightPlan></SimBase.Document>\n";

// A few bytes replaced, removed or put in, of those that mean something in
// either form.
rc::Gen<std::string> Damaged(const std::string& text) {
    // Digits, signs and separators of the coordinates, the type letters, section and XML markup,
    // quote, both line ends, a control byte, a high byte and NUL; the NUL is appended separately
    // because a string literal would end at it.
    const auto byte = rc::gen::elementOf(
        std::string("0123456789*'.,=-+ NSEWAVIU[]<>/&;\"\r\n\x1A\xFC") + std::string(1, '\0'));
    return rc::gen::apply(
        [text](const std::vector<std::tuple<int, std::size_t, char>>& edits) {
            std::string damaged = text;
            for (const auto& [kind, at, c] : edits) {
                // Kind 0 replaces, 1 removes, 2 inserts; the position is taken modulo the current
                // length so each edit lands inside the text, and on an empty text replace and
                // remove fall through to an insert at 0.
                const std::size_t where = damaged.empty() ? 0 : at % damaged.size();
                if (kind == 0 && !damaged.empty()) {
                    damaged[where] = c;
                } else if (kind == 1 && !damaged.empty()) {
                    damaged.erase(where, 1);
                } else {
                    damaged.insert(where, 1, c);
                }
            }
            return damaged;
        },
        rc::gen::container<std::vector<std::tuple<int, std::size_t, char>>>(
            rc::gen::tuple(rc::gen::inRange(0, 3), rc::gen::arbitrary<std::size_t>(), byte)));
}

// A damaged profile file either fails with a line inside the file, or reads with a route and
// writes back as exactly the damaged bytes.
RC_GTEST_PROP(PlanFileProperties, ADamagedProfileFileIsRefusedOrReadWhole, ()) {
    const std::string damaged = *Damaged(kPlan);
    const auto read = ReadPlan(damaged);
    if (read.ok()) {
        RC_ASSERT(!read.value().Waypoints.empty());
        RC_ASSERT(PlnText(read.value()) == damaged);
    } else {
        RC_ASSERT(read.error().code.Line >= 1);
        // The bound counts each CR and each LF as a line end, so it holds whether the reader
        // counts CR LF as one break or two.
        RC_ASSERT(read.error().code.Line <= 1 + static_cast<std::size_t>(std::count_if(
                                                    damaged.begin(), damaged.end(), [](char c) {
                                                        return c == '\n' || c == '\r';
                                                    })));
    }
}

// An XML file that reads isn't required to write back as its bytes; its rewrite in the profile
// form must reread with the same number of waypoints.
RC_GTEST_PROP(PlanFileProperties, ADamagedXmlFileIsRefusedOrReadWhole, ()) {
    const std::string damaged = *Damaged(kXml);
    const auto read = ReadPlan(damaged);
    if (read.ok()) {
        RC_ASSERT(!read.value().Waypoints.empty());
        const FlightPlan again = Reread(PlnText(read.value()));
        RC_ASSERT(again.Waypoints.size() == read.value().Waypoints.size());
    } else {
        RC_ASSERT(read.error().code.Line >= 1);
        // Here only LF is counted as a line end.
        RC_ASSERT(read.error().code.Line <=
                  1 + static_cast<std::size_t>(std::count(damaged.begin(), damaged.end(), '\n')));
    }
}

}  // namespace
}  // namespace quorvel::viewer::plan
