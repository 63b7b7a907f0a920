/*
 * Answers a click on a marker. FactsOf finds the marker's row again by running its layer's query
 * with an offset, reads that row with the same row reader the layers use, and adds the state's
 * name from the state list. KindName turns a Typ into the legend's word, and FromAircraftTo gives
 * the distance and bearing from the aircraft.
 */
#include "viewer/core/search/place_facts.h"

#include <algorithm>
#include <array>
#include <string>

#include "viewer/core/database/object_database.h"
#include "viewer/core/database/place_rows.h"
#include "viewer/core/geometry/great_circle.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The query that walks the marker's rows, and its row again.
std::string RowQuery(const MarkerSource& source) {
    // For a state's objects the query is completed with the state's number, as the state view's
    // drawer does, so the walk has the same rows in the same order.
    std::string query(PlaceQuery(source.Kind));
    if (source.Kind == MarkerKind::StateObject) {
        query += std::to_string(source.State);
    }
    // Row counts from 1 in the drawer's walk, so row 1 is OFFSET 0.
    return query + " LIMIT 1 OFFSET " + std::to_string(source.Row - 1);
}

std::string StateNameOf(const ViewerState& state, std::optional<std::int32_t> land) {
    const auto& entries = state.ComboLand.Entries;
    // An empty land never equals a TypNr, so a row without a state gets an empty name, as does a
    // TypNr the list lacks.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [land](const StateEntry& e) { return land == e.TypNr; });
    return found == entries.end() ? std::string() : found->Name;
}

struct KindNames {
    std::string_view german, english;
};

// By Typ, 1 to 19: the legend's words.
constexpr std::array<KindNames, 19> kKindNames{{
    {"Sendemast", "Radio mast"},
    {"Fernmeldeturm", "Telecom tower"},
    {"Windkraftanlage", "Wind turbine"},
    {"Schornstein", "Chimney"},
    {"Hochhaus", "High-rise building"},
    {"Kirchturm", "Church tower"},
    {"Hochspannungsmast", "Power pylon"},
    {"Kühlturm", "Cooling tower"},
    {"Kran", "Crane"},
    {"Sonstiges Hindernis", "Other obstacle"},
    {"Internationaler Flughafen", "International airport"},
    {"Regionalflughafen", "Regional airport"},
    {"Militärflugplatz", "Military airfield"},
    {"Verkehrslandeplatz (IATA)", "Airfield with IATA code"},
    {"Landeplatz", "Other airfield"},
    {"Inselflugplatz", "Island airfield"},
    {"Stadt ab 200.000 Einwohner", "City of 200,000 inhabitants or more"},
    {"Stadt von 75.000 bis 200.000 Einwohner", "City of 75,000 to 200,000 inhabitants"},
    {"Stadt von 40.000 bis 75.000 Einwohner", "City of 40,000 to 75,000 inhabitants"},
}};

}  // namespace

std::optional<PlaceFacts> FactsOf(ViewerState& state, const MarkerSource& source) {
    // Row 0 is no place in a walk, and a kind without a query (the grid, the water) has no row.
    if (PlaceQuery(source.Kind).empty() || source.Row == 0) {
        return std::nullopt;
    }
    Recordset rows;
    // Eof right after opening means there is no row at that offset.
    if (!rows.Open(state.ObjectDatabase, RowQuery(source)) || rows.Eof()) {
        return std::nullopt;
    }
    const auto place = PlaceRowReader(rows, source.Kind).Read(state);
    if (!place) {
        return std::nullopt;
    }
    return PlaceFacts{source.Kind,
                      place->Typ,
                      place->Name,
                      place->Identifier,
                      place->Position,
                      place->Land,
                      StateNameOf(state, place->Land)};
}

std::string_view KindName(int typ, Language language) {
    if (typ < 1 || typ > static_cast<int>(kKindNames.size())) {
        return {};
    }
    // Typ 1 is index 0, so Typ 11 gives "International airport" in English.
    const KindNames& names = kKindNames[static_cast<std::size_t>(typ - 1)];
    return language == Language::German ? names.german : names.english;
}

FromAircraft FromAircraftTo(GeoPoint aircraft, GeoPoint place) {
    // Both are measured from the aircraft, so the bearing is the direction in which the place lies
    // from it.
    return {GreatCircleNm(aircraft, place), InitialBearingDegrees(aircraft, place)};
}

}  // namespace quorvel::viewer
