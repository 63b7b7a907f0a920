/*
 * Reads table Land into the state chooser: each readable row adds its name to the chooser and to
 * StateNames, then its TypNr to that entry. StateViewOffered then tells whether any entry arrived.
 */
#include "viewer/core/layers/state_list.h"

#include <cmath>
#include <limits>

#include "viewer/core/database/layer_rows.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

void LoadStateList(ViewerState& state) {
    state.ListRecordset = Recordset{};
    Recordset& rows = state.ListRecordset;
    // A table that won't open, or has no rows, returns before the entries are cleared, so the
    // chooser keeps what it held.
    if (!rows.Open(state.ObjectDatabase, kLandQuery) || rows.Eof()) {
        return;
    }
    state.ComboLand.Entries.clear();
    const Column name(rows, "Name");
    const Column typNr(rows, "TypNr");
    for (; !rows.Eof(); rows.MoveNext()) {
        // A row that can't be read ends the list where it is.
        const auto text = ValueText(name.ValueOrNull(), state.DecimalSeparator);
        if (!text) {
            return;
        }
        state.ComboLand.Entries.push_back({*text, 0});
        state.StateNames.push_back(*text);
        const auto number = ValueNumber(typNr.ValueOrNull(), state.DecimalSeparator);
        // A TypNr that rounds outside int32 stops the list and leaves that last entry with TypNr
        // 0. A value like 2.6 rounds to 3.
        if (!number || std::nearbyint(*number) < std::numeric_limits<std::int32_t>::min() ||
            std::nearbyint(*number) > std::numeric_limits<std::int32_t>::max()) {
            return;
        }
        state.ComboLand.Entries.back().TypNr = static_cast<std::int32_t>(std::nearbyint(*number));
    }
    state.ListRecordset = Recordset{};
    state.ComboLand.Text = kStateChooserFilledText;
}

bool StateViewOffered(const ViewerState& state) {
    return !state.ComboLand.Entries.empty();
}

}  // namespace quorvel::viewer
