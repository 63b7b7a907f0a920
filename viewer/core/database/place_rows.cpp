/*
 * Reads the current row of a layer's recordset as a PlaceRow, using the same rules that the
 * layer's drawer uses to place a marker. The marker kind picks which columns hold the position,
 * which Typ values get a marker, and how a coordinate is decoded. Object rows are deciphered with
 * the state's cipher key, state-view rows are read as plain numbers, and the other kinds go
 * through CoordinateText. Columns are resolved once, when the reader is built, and every Read then
 * uses the recordset's current row, so the recordset must outlive the reader.
 */
#include "viewer/core/database/place_rows.h"

#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "viewer/core/database/cipher.h"
#include "viewer/core/database/number_text.h"
#include "viewer/core/database/object_database.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// Object rows take their position from the hidden columns, and the state view takes it from the
// plain ones.
std::string_view LatitudeColumn(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::Object:
            return "Koord1_new";
        case MarkerKind::StateObject:
            return "Koord1";
        default:
            return "koord1";
    }
}

std::string_view LongitudeColumn(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::Object:
            return "Koord2_new";
        case MarkerKind::StateObject:
            return "Koord2";
        default:
            return "koord2";
    }
}

// The kinds of Typ that get a marker in each layer; the state view gives
// every row one.
bool HasMarker(MarkerKind kind, const TypValue& typ) {
    switch (kind) {
        case MarkerKind::Object:
            return typ.IsOneOf(1, 10);
        case MarkerKind::Airfield:
            return typ.IsOneOf(11, 16);
        case MarkerKind::City:
            return typ.IsOneOf(17, 19);
        default:
            return true;
    }
}

// Every path reads with state.DecimalSeparator. Only Object rows also need state.CipherKey.
std::optional<double> Coordinate(MarkerKind kind, const Column& column, const ViewerState& state) {
    const FieldView value = column.ViewOrNull();
    switch (kind) {
        case MarkerKind::Object:
            return HiddenCoordinate(value, state.CipherKey, state.DecimalSeparator);
        case MarkerKind::StateObject:
            return ValueNumber(value, state.DecimalSeparator);
        default:
            return CoordinateText(value, state.DecimalSeparator);
    }
}

std::string TextOrEmpty(const Column& column, std::string_view decimalSeparator) {
    std::string text;
    AppendValueText(text, column.ViewOrNull(), decimalSeparator);
    return text;
}

// Rounds with nearbyint, which in the default rounding mode means 7.6 -> 8 and 2.5 -> 2. A value
// outside the int32 range gives nothing instead of an overflowing cast.
std::optional<std::int32_t> WholeNumber(const FieldView& value, std::string_view separator) {
    const auto number = ValueNumber(value, separator);
    if (!number || std::nearbyint(*number) < std::numeric_limits<std::int32_t>::min() ||
        std::nearbyint(*number) > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::nearbyint(*number));
}

}  // namespace

std::optional<double> HiddenCoordinate(const FieldView& value, std::string_view key,
                                       std::string_view decimalSeparator) {
    // A null column is not deciphered at all, so it can never yield a position.
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string_view>(&value);
    // A stored number is turned back into text with fifteen digits and the system separator, and
    // then deciphered like a stored text would be.
    const std::string number =
        text ? std::string() : base::FifteenDigitText(std::get<double>(value), decimalSeparator);
    const std::string plain = CoordinateCipher(text ? *text : number, key, kDecrypt);
    return CoordinateText(std::string_view(plain), decimalSeparator);
}

std::string_view PlaceQuery(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::Object:
            return kObjectsQuery;
        case MarkerKind::Airfield:
            return kAirfieldsQuery;
        case MarkerKind::City:
            return kStaedteQuery;
        case MarkerKind::StateObject:
            return kStateViewQuery;
        default:
            // Any other kind has no query and gets an empty view.
            return {};
    }
}

PlaceRowReader::PlaceRowReader(const Recordset& rows, MarkerKind kind)
    : kind_(kind),
      name_(rows, "Name"),
      typ_(rows, "Typ"),
      koord1_(rows, LatitudeColumn(kind)),
      koord2_(rows, LongitudeColumn(kind)),
      kennung_(rows, "Kennung"),
      land_(rows, "Land") {}

std::optional<PlaceRow> PlaceRowReader::Read(const ViewerState& state) const {
    // Typ is checked first, so rows of another kind are rejected before their coordinates are
    // deciphered.
    const TypValue typ = ReadTyp(typ_, state.DecimalSeparator);
    if (!HasMarker(kind_, typ)) {
        return std::nullopt;
    }
    const auto latitude = Coordinate(kind_, koord1_, state);
    const auto longitude = Coordinate(kind_, koord2_, state);
    // Both coordinates must read; a row with only one gives no place.
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    PlaceRow row;
    // A Typ outside the 16-bit range is kept as 0 rather than cast.
    row.Typ = typ.IsOneOf(-32768, 32767) ? static_cast<int>(typ.number) : 0;
    row.Name = TextOrEmpty(name_, state.DecimalSeparator);
    row.Position = {*latitude, *longitude};
    // Identifier is filled only for airfields and Land only for obstacle rows; for other kinds
    // they keep their defaults (empty and nothing).
    if (kind_ == MarkerKind::Airfield) {
        row.Identifier = TextOrEmpty(kennung_, state.DecimalSeparator);
    }
    if (kind_ == MarkerKind::Object || kind_ == MarkerKind::StateObject) {
        row.Land = WholeNumber(land_.ViewOrNull(), state.DecimalSeparator);
    }
    return row;
}

}  // namespace quorvel::viewer
