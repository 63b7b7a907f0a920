#include "viewer/core/database_layers.h"

#include "viewer/core/cipher.h"
#include "viewer/core/hidden_canvas.h"
#include "viewer/core/layer_rows.h"
#include "viewer/core/number_text.h"
#include "viewer/core/picture_paths.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The common frame: a fresh slot, the switch, the hidden canvas, the query,
// the walk and the emptied slot. drawRow returns false to stop the walk.
template <typename DrawRow>
void DrawLayer(ViewerState& state, std::int16_t layerSwitch, std::string_view query,
               DrawRow drawRow) {
    state.LayerRecordset = Recordset{};
    if (layerSwitch != 1) {
        return;
    }
    HiddenCanvas hidden(state.Picture2);
    Recordset& rows = state.LayerRecordset;
    if (rows.Open(state.ObjectDatabase, query)) {
        drawRow.Prepare(rows);
        while (!rows.Eof() && drawRow(state)) {
            rows.MoveNext();
        }
    }
    state.LayerRecordset = Recordset{};
}

// Reads the row's position into MapTop/MapLeft; false when a coordinate
// isn't a number.
bool ProjectStoredPosition(ViewerState& state, const Column& latitude, const Column& longitude) {
    const auto lat = CoordinateText(latitude.ValueOrNull(), state.DecimalSeparator);
    if (!lat) {
        return false;
    }
    const auto lon = CoordinateText(longitude.ValueOrNull(), state.DecimalSeparator);
    if (!lon) {
        return false;
    }
    ProjectToMap(state, *lat, *lon);
    return true;
}

// What the start of a row of a table with plain positions decides: the walk
// stops at a row it can't read, passes over a kind outside the layer's range
// and otherwise draws the row as its kind.
struct PlainRowStart {
    bool stop = false;
    std::optional<int> kind;
};

// The airfield and city tables: a plain position, a kind and a name.
struct PlainRow {
    std::optional<Column> koord1, koord2, typ, name;

    void Prepare(const Recordset& rows) {
        koord1.emplace(rows, "koord1");
        koord2.emplace(rows, "koord2");
        typ.emplace(rows, "Typ");
        name.emplace(rows, "Name");
    }

    // Projects the row's position (MapTop/MapLeft) and reads its kind.
    PlainRowStart Start(ViewerState& state, int firstKind, int lastKind) const {
        if (!ProjectStoredPosition(state, *koord1, *koord2)) {
            return {true, std::nullopt};
        }
        const TypValue kind = ReadTyp(*typ, state.DecimalSeparator);
        if (kind.kind == TypValue::Kind::Unreadable) {
            return {true, std::nullopt};
        }
        if (!kind.IsOneOf(firstKind, lastKind)) {
            return {};
        }
        return {false, static_cast<int>(kind.number)};
    }
};

struct AirfieldRow : PlainRow {
    std::optional<Column> kennung;

    void Prepare(const Recordset& rows) {
        PlainRow::Prepare(rows);
        kennung.emplace(rows, "Kennung");
    }

    bool operator()(ViewerState& state) const {
        const PlainRowStart row = Start(state, 11, 16);
        if (!row.kind) {
            return !row.stop;
        }
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, ObjectPicturePath(*row.kind));
        PlaceMarker(pool, n, state.MapTop, state.MapLeft);
        const auto id = ValueText(kennung->ValueOrNull(), state.DecimalSeparator);
        const auto label = ValueText(name->ValueOrNull(), state.DecimalSeparator);
        if (!id || !label) {
            return false;
        }
        pool.At(n).ToolTip = *id + " " + *label;
        return true;
    }
};

struct ObjectRow {
    std::optional<Column> koord1, koord2, typ, name;

    void Prepare(const Recordset& rows) {
        koord1.emplace(rows, "Koord1_new");
        koord2.emplace(rows, "Koord2_new");
        typ.emplace(rows, "Typ");
        name.emplace(rows, "Name");
    }

    static std::optional<double> Deciphered(const ViewerState& state, const Column& column) {
        const auto value = column.Read();
        if (!value || IsNull(*value)) {
            return std::nullopt;
        }
        const auto* text = std::get_if<std::string>(&*value);
        const std::string hidden =
            text ? *text : ValueText(*value, state.DecimalSeparator).value_or(std::string());
        const std::string plain = CoordinateCipher(hidden, state.CipherKey, kDecrypt);
        return CoordinateText(std::string_view(plain), state.DecimalSeparator);
    }

    // A row that can't be read is passed over; the walk always goes on.
    bool operator()(ViewerState& state) const {
        const TypValue kind = ReadTyp(*typ, state.DecimalSeparator);
        if (!kind.IsOneOf(1, 10)) {
            return true;
        }
        const auto lat = Deciphered(state, *koord1);
        const auto lon = Deciphered(state, *koord2);
        if (!lat || !lon) {
            return true;
        }
        ProjectToMap(state, *lat, *lon);
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, ObjectPicturePath(static_cast<int>(kind.number)));
        const auto toolTip = ValueText(name->ValueOrNull(), state.DecimalSeparator);
        PlaceMarker(pool, n, state.MapTop, state.MapLeft, toolTip.value_or(std::string()));
        return true;
    }
};

struct CityRow : PlainRow {
    static bool ShownAt(int typ, std::int16_t zoomLevel) {
        const int firstStep = typ - 16;  // 17 from step 1, 18 from 2, 19 only at 3
        return zoomLevel >= firstStep && zoomLevel <= 3;
    }

    bool operator()(ViewerState& state) const {
        const PlainRowStart row = Start(state, 17, 19);
        if (!row.kind) {
            return !row.stop;
        }
        const int cityTyp = *row.kind;
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, ObjectPicturePath(cityTyp));
        if (!ShownAt(cityTyp, state.ZoomLevel)) {
            return true;
        }
        PlaceMarker(pool, n, state.MapTop, state.MapLeft);
        MarkerLabel& label = pool.At(n).Label;
        const bool largest = cityTyp == 19;
        label.Top = state.MapTop + (largest ? 150 : 30);
        label.Left = state.MapLeft + (largest ? -300 : 230);
        const auto caption = ValueText(name->ValueOrNull(), state.DecimalSeparator);
        if (!caption) {
            return false;
        }
        label.Caption = *caption;
        label.Visible = true;
        label.Priority = cityTyp;  // 17 the largest cities
        return true;
    }
};

}  // namespace

void DrawAirfields(ViewerState& state) {
    DrawLayer(state, state.LayerFlags.ShowAirfields, kAirfieldsQuery, AirfieldRow{});
}

void DrawObjects(ViewerState& state) {
    DrawLayer(state, state.LayerFlags.ShowObjects, kObjectsQuery, ObjectRow{});
}

void DrawCities(ViewerState& state) {
    DrawLayer(state, state.LayerFlags.ShowCities, kStaedteQuery, CityRow{});
}

}  // namespace quorvel::viewer
