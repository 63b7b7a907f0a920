#pragma once
// What a click on a marker asks: the facts the database holds about the
// place behind it, and, with the aircraft's position, how far away and in
// which direction it lies.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"
#include "viewer/core/layers/marker_pool.h"

namespace quorvel::viewer {

struct ViewerState;

struct PlaceFacts {
    MarkerKind Kind = MarkerKind::None;
    int Typ = 0;  // 1-10 obstacle, 11-16 airfield, 17-19 city
    std::string Name;
    std::string Identifier;            // an airfield's Kennung; empty for the others
    GeoPoint Position;                 // degrees, as the marker's drawer read them
    std::optional<std::int32_t> Land;  // an obstacle's state (TypNr)
    std::string StateName;             // that state's name from the state list, where known
};

// The facts of the row behind a marker (its Source); nothing for a marker
// without a row (the grid, the water) or a row that can no longer be read.
// The row is found again by its place in its drawer's walk.
std::optional<PlaceFacts> FactsOf(ViewerState& state, const MarkerSource& source);

// The name of a kind of place (a Typ) in the window's language, as the
// legend words it: "Sendemast", "International airport", ...; empty for a
// Typ no layer draws.
std::string_view KindName(int typ, Language language);

// From the aircraft to a place: the great-circle distance in nautical miles
// and the true bearing in degrees (great_circle.h: 0 <= bearing < 360; 0
// from a place to itself).
struct FromAircraft {
    double DistanceNm = 0;
    double BearingDegrees = 0;
};
FromAircraft FromAircraftTo(GeoPoint aircraft, GeoPoint place);

}  // namespace quorvel::viewer
