/*
 * Reads the XML form into the same FlightPlan and PlanError values as the profile form. ParseXml
 * builds an element tree, and ReadXmlPlan finds the FlightPlan.FlightPlan element under the root.
 * ReadFlightPlan reads its texts, cruising altitude and endpoints, then each ATCWaypoint child in
 * document order. Faults carry the offending element's line and name. SourceText is left empty, so
 * PlnText writes such a plan as a new profile-form file.
 */
#include "viewer/core/plan/pln_xml_reader.h"

#include <charconv>
#include <string>

#include "base/blanks.h"
#include "viewer/core/plan/plan_coordinates.h"
#include "viewer/core/plan/xml_scanner.h"

namespace quorvel::viewer::plan {
namespace {

using Refusal = base::Error<PlanError>;

struct TypeName {
    std::string_view name;
    WaypointType type;
};

// Type texts are matched exactly, case included, so "vor" is BadType.
constexpr TypeName kTypeNames[] = {
    {"Airport", WaypointType::Airport}, {"VOR", WaypointType::Vor},
    {"NDB", WaypointType::Ndb},         {"Intersection", WaypointType::Intersection},
    {"User", WaypointType::User},
};

// An absent child reads as an empty string, so optional fields need no separate check.
std::string TextOf(const XmlElement& parent, std::string_view name) {
    const XmlElement* child = parent.Child(name);
    return child ? std::string(base::TrimBlanks(child->Text)) : std::string();
}

Refusal Fault(const XmlElement& element, PlanProblem problem) {
    return Refusal(PlanError{element.Line, problem, element.Name});
}

// Runs only after ParseWorldPosition has refused the text, and blames the first part that fails:
// latitude, then longitude, else altitude. A text with no comma that parses whole as a latitude
// gets BadLongitude, because npos + 1 wraps to 0 and the second search finds nothing.
PlanProblem PositionProblem(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (!ParseXmlCoordinate(text.substr(0, comma), Axis::Latitude)) {
        return PlanProblem::BadLatitude;
    }
    const std::size_t second = text.find(',', comma + 1);
    if (second == std::string_view::npos ||
        !ParseXmlCoordinate(text.substr(comma + 1, second - comma - 1), Axis::Longitude)) {
        return PlanProblem::BadLongitude;
    }
    return PlanProblem::BadAltitude;
}

base::Result<WorldPosition, PlanError> PositionOf(const XmlElement& parent, std::string_view name) {
    const XmlElement* element = parent.Child(name);
    // A missing position element is TooFewParts, reported at the parent's line with the element's
    // name as the field.
    if (!element) {
        return Refusal(PlanError{parent.Line, PlanProblem::TooFewParts, std::string(name)});
    }
    const std::string_view text = base::TrimBlanks(element->Text);
    if (const auto position = ParseWorldPosition(text)) {
        return *position;
    }
    return Fault(*element, PositionProblem(text));
}

base::Result<Waypoint, PlanError> ReadWaypoint(const XmlElement& element) {
    const XmlElement* typeElement = element.Child("ATCWaypointType");
    const std::string typeText = TextOf(element, "ATCWaypointType");
    const TypeName* type = nullptr;
    for (const TypeName& candidate : kTypeNames) {
        type = candidate.name == typeText ? &candidate : type;
    }
    if (!type) {
        // The fault points at the type element if there is one, otherwise at the waypoint element
        // itself.
        return Fault(typeElement ? *typeElement : element, PlanProblem::BadType);
    }
    const auto position = PositionOf(element, "WorldPosition");
    if (!position) {
        return Refusal(position.error().code);
    }
    // The id attribute takes precedence over ICAO/ICAOIdent; with neither, the identifier is empty
    // and the waypoint is still taken.
    const auto id = element.Attributes.find("id");
    const XmlElement* icao = element.Child("ICAO");
    std::string ident = id != element.Attributes.end() ? id->second
                        : icao                         ? TextOf(*icao, "ICAOIdent")
                                                       : std::string();
    return Waypoint{std::move(ident),
                    type->type,
                    position.value().Position,
                    position.value().AltitudeFeet,
                    TextOf(element, "ATCAirway"),
                    {}};
}

// departure or destination: an identifier and its position, both or none.
base::Result<std::optional<Endpoint>, PlanError> ReadEndpoint(const XmlElement& plan,
                                                              std::string_view idName,
                                                              std::string_view positionName) {
    const std::string id = TextOf(plan, idName);
    // An endpoint is absent only when the identifier is empty and the position element is missing.
    // An identifier without a position is refused, while a position without an identifier gives an
    // endpoint with an empty id.
    if (id.empty() && !plan.Child(positionName)) {
        return std::optional<Endpoint>();
    }
    const auto position = PositionOf(plan, positionName);
    if (!position) {
        return Refusal(position.error().code);
    }
    return std::optional<Endpoint>(
        Endpoint{id, position.value().Position, position.value().AltitudeFeet});
}

base::Result<int, PlanError> ReadCruisingAltitude(const XmlElement& plan) {
    const std::string text = TextOf(plan, "CruisingAlt");
    double feet = 0;
    // A decimal altitude is accepted and cut toward zero by the cast, so 35000.9 becomes 35000.
    // When the text is non-empty, the child it was read from exists for the fault below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), feet);
    if (!text.empty() && (error != std::errc() || end != text.data() + text.size())) {
        return Fault(*plan.Child("CruisingAlt"), PlanProblem::BadCruisingAltitude);
    }
    return static_cast<int>(feet);
}

base::Result<FlightPlan, PlanError> ReadFlightPlan(const XmlElement& element) {
    FlightPlan plan;
    plan.Title = TextOf(element, "Title");
    plan.Description = TextOf(element, "Descr");
    plan.Type = TextOf(element, "FPType");
    plan.RouteType = TextOf(element, "RouteType");
    plan.DepartureName = TextOf(element, "DepartureName");
    plan.DestinationName = TextOf(element, "DestinationName");
    const auto cruising = ReadCruisingAltitude(element);
    const auto departure = ReadEndpoint(element, "DepartureID", "DepartureLLA");
    const auto destination = ReadEndpoint(element, "DestinationID", "DestinationLLA");
    // Altitude and endpoint faults are checked before any waypoint is read, so they are reported
    // ahead of a bad waypoint.
    for (const auto* error :
         {cruising ? nullptr : &cruising.error(), departure ? nullptr : &departure.error(),
          destination ? nullptr : &destination.error()}) {
        if (error) {
            return Refusal(error->code);
        }
    }
    plan.CruisingAltitudeFeet = cruising.value();
    plan.Departure = departure.value();
    plan.Destination = destination.value();
    // Only direct children named ATCWaypoint count, and the first bad one refuses the whole plan.
    for (const XmlElement& child : element.Children) {
        if (child.Name != "ATCWaypoint") {
            continue;
        }
        auto waypoint = ReadWaypoint(child);
        if (!waypoint) {
            return Refusal(waypoint.error().code);
        }
        plan.Waypoints.push_back(std::move(waypoint).value());
    }
    if (plan.Waypoints.empty()) {
        return Fault(element, PlanProblem::NoWaypoints);
    }
    return plan;
}

}  // namespace

base::Result<FlightPlan, PlanError> ReadXmlPlan(std::string_view bytes) {
    const XmlDocument document = ParseXml(bytes);
    // A failed parse has no root, and its fault line becomes the error's line.
    if (!document.Root) {
        return Refusal(PlanError{document.Fault.Line, PlanProblem::BadXml, {}});
    }
    const XmlElement* plan = document.Root->Child("FlightPlan.FlightPlan");
    if (!plan) {
        return Fault(*document.Root, PlanProblem::NotAPlan);
    }
    return ReadFlightPlan(*plan);
}

}  // namespace quorvel::viewer::plan
