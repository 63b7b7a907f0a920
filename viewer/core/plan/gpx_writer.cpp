// Numbers go through std::to_chars, never the C locale: a German system's
// decimal comma would make the file unreadable.

#include "viewer/core/plan/gpx_writer.h"

#include <charconv>

#include "base/xml_text.h"

namespace quorvel::viewer::plan {
namespace {

// Converts the plan's feet to the metres that GPX <ele> holds; 1000 ft gives 304.80.
constexpr double kMetresPerFoot = 0.3048;

// Maps each kind to the word written in <type>. Any value other than the four named kinds is
// written as User.
std::string_view TypeName(WaypointType type) {
    switch (type) {
        case WaypointType::Airport:
            return "Airport";
        case WaypointType::Vor:
            return "VOR";
        case WaypointType::Ndb:
            return "NDB";
        case WaypointType::Intersection:
            return "Intersection";
        default:
            return "User";
    }
}

// std::to_chars in fixed form always writes '.' as the separator and exactly decimals digits after
// it; 50.033 at seven decimals gives 50.0330000.
void AppendNumber(std::string& out, double value, int decimals) {
    char digits[64];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals)
            .ptr;
    out.append(digits, end);
}

// Writes one whole line: indent, <name>, the escaped text, then </name>. Only the text is escaped,
// so name must be a plain tag.
void AppendElement(std::string& out, std::string_view indent, std::string_view name,
                   std::string_view text) {
    out += indent;
    out += '<';
    out += name;
    out += '>';
    out += base::XmlText(text);
    out += "</";
    out += name;
    out += ">\n";
}

// The children are written as ele, name, desc, type, which is the order GPX 1.1 requires inside a
// point.
void AppendPoint(std::string& out, const Waypoint& waypoint) {
    out += "    <rtept lat=\"";
    AppendNumber(out, waypoint.Position.Latitude, 7);
    out += "\" lon=\"";
    AppendNumber(out, waypoint.Position.Longitude, 7);
    out += "\">\n      <ele>";
    AppendNumber(out, waypoint.AltitudeFeet * kMetresPerFoot, 2);
    out += "</ele>\n";
    AppendElement(out, "      ", "name", waypoint.Id);
    // A waypoint without a name gets no <desc> at all, rather than an empty one.
    if (!waypoint.Name.empty()) {
        AppendElement(out, "      ", "desc", waypoint.Name);
    }
    AppendElement(out, "      ", "type", TypeName(waypoint.Type));
    out += "    </rtept>\n";
}

}  // namespace

// The route's <name> comes before the points and is written only for a titled plan. A plan without
// waypoints still gives a well-formed, empty <rte>.
std::string GpxRouteText(const FlightPlan& plan, std::string_view creator) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"";
    out += base::XmlText(creator);
    out += "\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n  <rte>\n";
    if (!plan.Title.empty()) {
        AppendElement(out, "    ", "name", plan.Title);
    }
    for (const Waypoint& waypoint : plan.Waypoints) {
        AppendPoint(out, waypoint);
    }
    out += "  </rte>\n</gpx>\n";
    return out;
}

}  // namespace quorvel::viewer::plan
