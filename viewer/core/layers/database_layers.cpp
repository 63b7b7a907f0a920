#include "viewer/core/layers/database_layers.h"

#include <algorithm>
#include <array>

#include "base/number_text.h"
#include "viewer/core/database/cipher.h"
#include "viewer/core/database/layer_rows.h"
#include "viewer/core/database/number_text.h"
#include "viewer/core/database/place_rows.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/view/picture_paths.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The common frame: a fresh slot, the switch, the hidden canvas, the query,
// the walk and the emptied slot. drawRow returns false to stop the walk. The
// pool makes room for every row at once instead of growing row by row.
template <typename DrawRow>
void DrawLayer(ViewerState& state, std::int16_t layerSwitch, std::string_view query,
               std::string_view countQuery, DrawRow drawRow) {
    state.LayerRecordset = Recordset{};
    if (layerSwitch != 1) {
        return;
    }
    if (const auto rowsToCome = QueryNumber(state.ObjectDatabase, countQuery)) {
        state.MarkerPool.Reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, *rowsToCome)));
    }
    Recordset& rows = state.LayerRecordset;
    if (rows.Open(state.ObjectDatabase, query)) {
        drawRow.Prepare(rows);
        while (!rows.Eof() && drawRow(state)) {
            rows.MoveNext();
        }
    }
    state.LayerRecordset = Recordset{};
}

// The pool's picture of each Typ, its path formatted and looked up once per
// walk rather than for every row.
class TypPictures {
  public:
    std::uint16_t Id(MarkerPoolModel& pool, int typ) {
        std::uint16_t& id = ids_.at(static_cast<std::size_t>(typ));
        if (id == 0) {
            id = pool.PictureId(ObjectPicturePath(typ));
        }
        return id;
    }

  private:
    std::array<std::uint16_t, 20> ids_{};  // by Typ, 1 to 19; 0 = not looked up yet
};

// A new slot with the picture of typ, as NewMarkerSlot and SetMarkerPicture,
// that remembers the row it was drawn from.
int NewMarkerOfTyp(MarkerPoolModel& pool, TypPictures& pictures, int typ, MarkerSource source) {
    const int n = NewMarkerSlot(pool);
    Marker& marker = pool.At(n);
    marker.Picture = pictures.Id(pool, typ);
    marker.Source = source;
    return n;
}

// The marker's corner for the row's position; nothing when a coordinate
// isn't a number.
std::optional<MapPoint> ProjectStoredPosition(const ViewerState& state, const Column& latitude,
                                              const Column& longitude) {
    const auto lat = CoordinateText(latitude.ViewOrNull(), state.DecimalSeparator);
    if (!lat) {
        return std::nullopt;
    }
    const auto lon = CoordinateText(longitude.ViewOrNull(), state.DecimalSeparator);
    if (!lon) {
        return std::nullopt;
    }
    return ProjectToMap(state, *lat, *lon);
}

// What the start of a row of a table with plain positions decides: the walk
// stops at a row it can't read, passes over a kind outside the layer's range
// and otherwise draws the row as its kind at its place.
struct PlainRowStart {
    bool stop = false;
    std::optional<int> kind;
    MapPoint place;
};

// The airfield and city tables: a plain position, a kind and a name.
struct PlainRow {
    std::optional<Column> koord1, koord2, typ, name;
    TypPictures pictures;
    std::uint32_t walked = 0;  // the rows walked so far, the current one included

    void Prepare(const Recordset& rows) {
        koord1.emplace(rows, "koord1");
        koord2.emplace(rows, "koord2");
        typ.emplace(rows, "Typ");
        name.emplace(rows, "Name");
    }

    // Projects the row's position and reads its kind: one of the layer's.
    PlainRowStart Start(const ViewerState& state, Layer layer) {
        ++walked;
        const auto place = ProjectStoredPosition(state, *koord1, *koord2);
        if (!place) {
            return {true, std::nullopt, {}};
        }
        const TypValue kind = ReadTyp(*typ, state.DecimalSeparator);
        if (kind.kind == TypValue::Kind::Unreadable) {
            return {true, std::nullopt, {}};
        }
        if (!kind.IsOneOf(RowOf(layer).Typs)) {
            return {};
        }
        return {false, static_cast<int>(kind.number), *place};
    }
};

struct AirfieldRow : PlainRow {
    std::optional<Column> kennung;

    void Prepare(const Recordset& rows) {
        PlainRow::Prepare(rows);
        kennung.emplace(rows, "Kennung");
    }

    bool operator()(ViewerState& state) {
        const PlainRowStart row = Start(state, Layer::Airfields);
        if (!row.kind) {
            return !row.stop;
        }
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerOfTyp(pool, pictures, *row.kind,
                                     MarkerSource{.Kind = MarkerKind::Airfield, .Row = walked});
        PlaceMarker(pool, n, row.place.Top, row.place.Left);
        // Kennung, one blank and Name; a null in either leaves no tooltip.
        std::string& toolTip = pool.At(n).ToolTip;
        const std::string_view separator = state.DecimalSeparator;
        if (!AppendValueText(toolTip, kennung->ViewOrNull(), separator) ||
            !AppendValueText(toolTip += ' ', name->ViewOrNull(), separator)) {
            toolTip.clear();
            return false;
        }
        return true;
    }
};

struct ObjectRow {
    std::optional<Column> koord1, koord2, typ, name;
    TypPictures pictures;
    std::uint32_t walked = 0;  // the rows walked so far, the current one included

    void Prepare(const Recordset& rows) {
        koord1.emplace(rows, "Koord1_new");
        koord2.emplace(rows, "Koord2_new");
        typ.emplace(rows, "Typ");
        name.emplace(rows, "Name");
    }

    static std::optional<double> Deciphered(const ViewerState& state, const Column& column) {
        return HiddenCoordinate(column.ViewOrNull(), state.CipherKey, state.DecimalSeparator);
    }

    // A row that can't be read is passed over; the walk always goes on.
    bool operator()(ViewerState& state) {
        ++walked;
        const TypValue kind = ReadTyp(*typ, state.DecimalSeparator);
        if (!kind.IsOneOf(RowOf(Layer::Objects).Typs)) {
            return true;
        }
        const auto lat = Deciphered(state, *koord1);
        const auto lon = Deciphered(state, *koord2);
        if (!lat || !lon) {
            return true;
        }
        const MapPoint place = ProjectToMap(state, *lat, *lon);
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerOfTyp(pool, pictures, static_cast<int>(kind.number),
                                     MarkerSource{.Kind = MarkerKind::Object, .Row = walked});
        PlaceMarker(pool, n, place.Top, place.Left);
        AppendValueText(pool.At(n).ToolTip, name->ViewOrNull(), state.DecimalSeparator);
        return true;
    }
};

struct CityRow : PlainRow {
    static bool ShownAt(int typ, std::int16_t zoomLevel) {
        const int firstStep = typ - 16;  // 17 from step 1, 18 from 2, 19 only at 3
        return zoomLevel >= firstStep && zoomLevel <= 3;
    }

    bool operator()(ViewerState& state) {
        const PlainRowStart row = Start(state, Layer::Cities);
        if (!row.kind) {
            return !row.stop;
        }
        const int cityTyp = *row.kind;
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerOfTyp(pool, pictures, cityTyp,
                                     MarkerSource{.Kind = MarkerKind::City, .Row = walked});
        if (!ShownAt(cityTyp, state.ZoomLevel)) {
            return true;
        }
        PlaceMarker(pool, n, row.place.Top, row.place.Left);
        MarkerLabel& label = pool.GiveLabel(n);
        const bool largest = cityTyp == 19;
        label.Top = row.place.Top + (largest ? 150 : 30);
        label.Left = row.place.Left + (largest ? -300 : 230);
        if (!AppendValueText(label.Caption, name->ViewOrNull(), state.DecimalSeparator)) {
            return false;
        }
        label.Visible = true;
        label.Priority = cityTyp;  // 17 the largest cities
        return true;
    }
};

}  // namespace

void DrawAirfields(ViewerState& state) {
    DrawLayer(state, state.LayerFlags.ShowAirfields, kAirfieldsQuery, kAirfieldsCountQuery,
              AirfieldRow{});
}

void DrawObjects(ViewerState& state) {
    DrawLayer(state, state.LayerFlags.ShowObjects, kObjectsQuery, kObjectsCountQuery, ObjectRow{});
}

void DrawCities(ViewerState& state) {
    DrawLayer(state, state.LayerFlags.ShowCities, kStaedteQuery, kStaedteCountQuery, CityRow{});
}

}  // namespace quorvel::viewer
