#include "viewer/core/state_view.h"

#include <string>

#include "viewer/core/layer_rows.h"
#include "viewer/core/number_text.h"
#include "viewer/core/picture_paths.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// Types 1 to 4 have pictures of their own; every other row gets picture 5.
int StateViewPicture(const TypValue& typ) {
    return typ.IsOneOf(1, 4) ? static_cast<int>(typ.number) : 5;
}

}  // namespace

void DrawStateObjects(ViewerState& state, std::optional<std::int32_t> selectedTypNr) {
    state.LayerRecordset = Recordset{};
    if (!selectedTypNr) {
        return;
    }
    state.ChosenState = *selectedTypNr;
    Recordset& rows = state.LayerRecordset;
    if (!rows.Open(state.ObjectDatabase,
                   std::string(kStateViewQuery) + std::to_string(state.ChosenState))) {
        return;
    }
    const Column koord1(rows, "Koord1");
    const Column koord2(rows, "Koord2");
    const Column typ(rows, "Typ");
    const Column name(rows, "Name");
    MarkerPoolModel& pool = state.MarkerPool;
    bool placed = false;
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
                         ObjectPicturePath(StateViewPicture(ReadTyp(typ, state.DecimalSeparator))));
        const auto toolTip = ValueText(name.ValueOrNull(), state.DecimalSeparator);
        PlaceMarker(pool, n, place.Top, place.Left, toolTip.value_or(std::string()));
        pool.At(n).Source = {MarkerKind::StateObject, walked, state.ChosenState};
        placed = true;
    }
    // The caption counts the whole pool, so it need only be written once the
    // walk is over; a walk that placed nothing leaves it as it was.
    if (placed) {
        state.Label2Caption = PlainNumberText(MarkerCount(pool));
    }
    state.LayerRecordset = Recordset{};
}

}  // namespace quorvel::viewer
