/*
 * Reads and writes the comma-separated values of route entries. Parts splits a value at every
 * comma and trims each piece. ParsePlace reads latitude, longitude and altitude from three
 * consecutive pieces and reports the first one that fails. The parse functions check the piece
 * count before calling it. The Format functions write the same layout back, and IdText keeps an
 * identifier a single piece.
 */
#include "viewer/core/plan/pln_entries.h"

#include <vector>

#include "base/blanks.h"
#include "viewer/core/plan/plan_coordinates.h"

namespace quorvel::viewer::plan {
namespace {

// Always yields at least one part: an empty value gives one empty part, and "A,,B" gives "A", "",
// "B". When no comma remains, comma - start is huge, so substr runs to the end.
std::vector<std::string_view> Parts(std::string_view value) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        parts.push_back(base::TrimBlanks(value.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

struct Place {
    GeoPoint position;
    double altitude = 0;
};

// Latitude, longitude and altitude from parts[first] on.
base::Result<Place, PlanProblem> ParsePlace(const std::vector<std::string_view>& parts,
                                            std::size_t first) {
    // Needs parts[first] through parts[first + 2] to exist; callers check the count first.
    const auto latitude = ParsePlnCoordinate(parts[first], Axis::Latitude);
    if (!latitude) {
        return base::Error(PlanProblem::BadLatitude);
    }
    const auto longitude = ParsePlnCoordinate(parts[first + 1], Axis::Longitude);
    if (!longitude) {
        return base::Error(PlanProblem::BadLongitude);
    }
    const auto altitude = ParsePlnAltitude(parts[first + 2]);
    if (!altitude) {
        return base::Error(PlanProblem::BadAltitude);
    }
    return Place{{*latitude, *longitude}, *altitude};
}

// An identifier holds no comma, which would part it in two.
std::string IdText(const std::string& id) {
    std::string text;
    for (const char c : id) {
        if (c != ',') {
            text += c;
        }
    }
    return text;
}

std::string FormatPlace(GeoPoint position, double altitude) {
    return FormatPlnCoordinate(position.Latitude, Axis::Latitude) + ", " +
           FormatPlnCoordinate(position.Longitude, Axis::Longitude) + ", " +
           FormatPlnAltitude(altitude);
}

}  // namespace

base::Result<Waypoint, PlanProblem> ParseWaypointEntry(std::string_view value) {
    const auto parts = Parts(value);
    if (parts.size() < 5) {
        return base::Error(PlanProblem::TooFewParts);
    }
    // Only a single character is looked up, so an empty or two-letter type is BadType.
    const auto type = parts[1].size() == 1 ? WaypointTypeOf(parts[1].front()) : std::nullopt;
    if (!type) {
        return base::Error(PlanProblem::BadType);
    }
    const auto place = ParsePlace(parts, 2);
    if (!place) {
        return base::Error(place.error().code);
    }
    Waypoint waypoint{std::string(parts[0]),  *type, place.value().position,
                      place.value().altitude, {},    {}};
    // An airway name with a comma in it is the rest of the line.
    std::size_t comma = 0;
    // The loop ends on the fifth comma, the one before the airway, searching each time from just
    // past the previous comma. With fewer than five commas it ends at npos and the airway stays
    // empty. The airway is cut from the raw value because Parts would have split "V1,V2" in two.
    for (int part = 0; part < 5 && comma != std::string_view::npos; ++part) {
        comma = value.find(',', comma + (part > 0 ? 1 : 0));
    }
    if (comma != std::string_view::npos) {
        waypoint.Airway = std::string(base::TrimBlanks(value.substr(comma + 1)));
    }
    return waypoint;
}

base::Result<Endpoint, PlanProblem> ParseEndpointEntry(std::string_view value) {
    const auto parts = Parts(value);
    if (parts.size() < 4) {
        return base::Error(PlanProblem::TooFewParts);
    }
    const auto place = ParsePlace(parts, 1);
    if (!place) {
        return base::Error(place.error().code);
    }
    return Endpoint{std::string(parts[0]), place.value().position, place.value().altitude};
}

std::string FormatWaypointEntry(const Waypoint& waypoint) {
    // The type is written as its enumerator's character value, and an empty airway still leaves
    // the trailing separator.
    return IdText(waypoint.Id) + ", " + static_cast<char>(waypoint.Type) + ", " +
           FormatPlace(waypoint.Position, waypoint.AltitudeFeet) + ", " + waypoint.Airway;
}

std::string FormatEndpointEntry(const Endpoint& endpoint) {
    return IdText(endpoint.Id) + ", " + FormatPlace(endpoint.Position, endpoint.AltitudeFeet);
}

}  // namespace quorvel::viewer::plan
