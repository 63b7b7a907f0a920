// Airfields from the database, and the nearest of them.

#include "viewer/core/record/airfields.h"

#include "viewer/core/database/object_database.h"
#include "viewer/core/database/place_rows.h"
#include "viewer/core/geometry/great_circle.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::record {

// Rows the reader can't place are skipped, and a database that won't open gives an empty list.
std::vector<Airfield> ReadAirfields(ViewerState& state) {
    std::vector<Airfield> airfields;
    Recordset rows;
    if (!rows.Open(state.ObjectDatabase, PlaceQuery(MarkerKind::Airfield))) {
        return airfields;
    }
    const PlaceRowReader reader(rows, MarkerKind::Airfield);
    for (; !rows.Eof(); rows.MoveNext()) {
        if (auto row = reader.Read(state)) {
            airfields.push_back(Airfield{row->Name, row->Identifier, row->Position});
        }
    }
    return airfields;
}

double DistanceMetres(GeoPoint from, GeoPoint to) {
    // 1852 metres to the nautical mile.
    return GreatCircleNm(from, to) * 1852.0;
}

std::optional<Airfield> NearestAirfield(const std::vector<Airfield>& airfields, GeoPoint at,
                                        double reachMetres) {
    const Airfield* nearest = nullptr;
    // Starting at the reach makes it an inclusive limit. Because of the <= test, of two airfields
    // at the same distance the later one in the list wins: with two at 2000 m, the second is
    // returned.
    double nearestMetres = reachMetres;
    for (const Airfield& airfield : airfields) {
        const double metres = DistanceMetres(airfield.Position, at);
        if (metres <= nearestMetres) {
            nearest = &airfield;
            nearestMetres = metres;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    return *nearest;
}

}  // namespace quorvel::viewer::record
