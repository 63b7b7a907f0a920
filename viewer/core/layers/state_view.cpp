#include "viewer/core/layers/state_view.h"

#include <algorithm>
#include <limits>
#include <string>

#include "viewer/core/database/layer_rows.h"
#include "viewer/core/database/number_text.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/picture_paths.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// Types 1 to 4 have pictures of their own; every other row gets picture 5.
int StateViewPicture(const TypValue& typ) {
    return typ.IsOneOf(1, 4) ? static_cast<int>(typ.number) : 5;
}

// Every kind of obstacle in its own picture, as the objects layer shows it.
int OwnKindPicture(const TypValue& typ) {
    return typ.IsOneOf(1, 10) ? static_cast<int>(typ.number) : 5;
}

// A state's number beyond what a marker keeps leaves its markers without a
// row to ask: a click on them finds no facts rather than another state's.
MarkerSource StateObjectSource(std::int32_t state, std::uint32_t row) {
    if (state < std::numeric_limits<std::int16_t>::min() ||
        state > std::numeric_limits<std::int16_t>::max()) {
        return {};
    }
    return {MarkerKind::StateObject, static_cast<std::int16_t>(state), row};
}

// What a walk placed: how many, and the box around their positions.
struct StateWalk {
    int Placed = 0;
    GeoPoint South{90, 180};  // the least latitude and longitude
    GeoPoint North{-90, -180};
};

void Widen(StateWalk& walk, double latitude, double longitude) {
    walk.South = {std::min(walk.South.Latitude, latitude),
                  std::min(walk.South.Longitude, longitude)};
    walk.North = {std::max(walk.North.Latitude, latitude),
                  std::max(walk.North.Longitude, longitude)};
}

StateWalk WalkStateObjects(ViewerState& state, std::int32_t typNr,
                           int (*pictureOf)(const TypValue&)) {
    StateWalk walk;
    state.ChosenState = typNr;
    Recordset& rows = state.LayerRecordset;
    if (!rows.Open(state.ObjectDatabase,
                   std::string(kStateViewQuery) + std::to_string(state.ChosenState))) {
        return walk;
    }
    const Column koord1(rows, "Koord1");
    const Column koord2(rows, "Koord2");
    const Column typ(rows, "Typ");
    const Column name(rows, "Name");
    MarkerPoolModel& pool = state.MarkerPool;
    std::uint32_t walked = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
        ++walked;
        // Plain coordinates are read by the system's number format as they are.
        const auto lat = ValueNumber(koord1.ValueOrNull(), state.DecimalSeparator);
        const auto lon = ValueNumber(koord2.ValueOrNull(), state.DecimalSeparator);
        if (!lat || !lon) {
            continue;
        }
        const MapPoint place = ProjectToMap(state, *lat, *lon);
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n,
                         ObjectPicturePath(pictureOf(ReadTyp(typ, state.DecimalSeparator))));
        const auto toolTip = ValueText(name.ValueOrNull(), state.DecimalSeparator);
        PlaceMarker(pool, n, place.Top, place.Left, toolTip.value_or(std::string()));
        pool.At(n).Source = StateObjectSource(state.ChosenState, walked);
        Widen(walk, *lat, *lon);
        ++walk.Placed;
    }
    // The caption counts the whole pool, so it need only be written once the
    // walk is over; a walk that placed nothing leaves it as it was.
    if (walk.Placed > 0) {
        state.Label2Caption = PlainNumberText(MarkerCount(pool));
    }
    state.LayerRecordset = Recordset{};
    return walk;
}

std::string StateName(const ViewerState& state, std::int32_t typNr) {
    for (const StateEntry& entry : state.ComboLand.Entries) {
        if (entry.TypNr == typNr) {
            return entry.Name;
        }
    }
    return std::to_string(typNr);
}

}  // namespace

void DrawStateObjects(ViewerState& state, std::optional<std::int32_t> selectedTypNr) {
    state.LayerRecordset = Recordset{};
    if (selectedTypNr) {
        (void)WalkStateObjects(state, *selectedTypNr, StateViewPicture);
    }
}

int ShowStateView(ViewerState& state, std::int32_t typNr) {
    state.LayerRecordset = Recordset{};
    state.StateShown = StateView{typNr, 0};
    const StateWalk walk = WalkStateObjects(state, typNr, OwnKindPicture);
    state.StateShown->Objects = walk.Placed;
    if (walk.Placed > 0) {
        (void)CentreViewOn(state, GeoPoint{(walk.South.Latitude + walk.North.Latitude) / 2,
                                           (walk.South.Longitude + walk.North.Longitude) / 2});
    }
    return walk.Placed;
}

void RedrawStateView(ViewerState& state) {
    if (state.StateShown) {
        state.StateShown->Objects =
            WalkStateObjects(state, state.StateShown->TypNr, OwnKindPicture).Placed;
    }
}

void LeaveStateView(ViewerState& state) {
    state.StateShown.reset();
}

std::string StateViewLine(const ViewerState& state, Language language) {
    if (!state.StateShown) {
        return {};
    }
    const std::string name = StateName(state, state.StateShown->TypNr);
    const int objects = state.StateShown->Objects;
    if (language == Language::German) {
        const std::string count = objects == 0   ? "keine Objekte"
                                  : objects == 1 ? "1 Objekt"
                                                 : std::to_string(objects) + " Objekte";
        return "Landesansicht " + name + ": " + count +
               ". „Verlassen“ zeigt wieder die ganze Karte.";
    }
    const std::string count = objects == 0   ? "no objects"
                              : objects == 1 ? "1 object"
                                             : std::to_string(objects) + " objects";
    return "State view " + name + ": " + count + ". “Leave” shows the whole map again.";
}

std::string_view LeaveStateViewText(Language language) {
    return language == Language::German ? "Verlassen" : "Leave";
}

}  // namespace quorvel::viewer
