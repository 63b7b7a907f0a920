#pragma once
// A row of a layer's table read as a place, the way its drawer reads it:
// what the search finds and what a click on a marker asks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/core/database/field_value.h"
#include "viewer/core/database/layer_rows.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/layers/marker_pool.h"

namespace quorvel::viewer {

struct ViewerState;

// A hidden coordinate (Koord1_new, Koord2_new) as degrees: deciphered with
// key and read by CoordinateText; a number is taken as its text. Nothing for
// null or what doesn't decipher into a number.
std::optional<double> HiddenCoordinate(const FieldView& value, std::string_view key,
                                       std::string_view decimalSeparator);

struct PlaceRow {
    int Typ = 0;
    std::string Name;
    std::string Identifier;            // an airfield's Kennung
    GeoPoint Position;                 // degrees
    std::optional<std::int32_t> Land;  // an obstacle's state (TypNr)
};

// The query each kind of marker is drawn from; the state view's needs the
// state's number after it.
std::string_view PlaceQuery(MarkerKind kind);

// Reads the rows of an open recordset of kind's query.
class PlaceRowReader {
  public:
    PlaceRowReader(const Recordset& rows, MarkerKind kind);

    // The current row as its drawer would place it; nothing where the drawer
    // gives it no marker (a kind outside the layer's, a position that can't
    // be read). A null name or identifier reads as empty.
    std::optional<PlaceRow> Read(const ViewerState& state) const;

  private:
    MarkerKind kind_;
    Column name_, typ_, koord1_, koord2_, kennung_, land_;
};

}  // namespace quorvel::viewer
