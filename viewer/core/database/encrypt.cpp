#include "viewer/core/database/encrypt.h"

#include <optional>
#include <string>
#include <vector>

#include "viewer/core/database/cipher.h"
#include "viewer/core/database/layer_rows.h"
#include "viewer/core/database/object_database.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// Rows are named by their own row id, not by Name: two objects may share a
// Name, and a Name is outside input that never becomes part of a query text.
constexpr const char* kWalkQuery = "SELECT Objects.rowid AS quorvel_row, Objects.* FROM Objects";

std::optional<std::string> Hidden(const std::optional<std::string>& plain, const std::string& key) {
    if (!plain) {
        return std::nullopt;
    }
    return CoordinateCipher(*plain, key, kEncrypt);
}

// The walk reads every row first, as a static copy, before anything is written.
std::vector<HiddenCoordinates> ReadHiddenRows(ViewerState& state) {
    std::vector<HiddenCoordinates> hidden;
    Recordset& rows = state.LayerRecordset;
    if (!rows.Open(state.ObjectDatabase, kWalkQuery)) {
        return hidden;
    }
    const Column id(rows, "quorvel_row");
    const Column koord1(rows, "Koord1");
    const Column koord2(rows, "Koord2");
    for (; !rows.Eof(); rows.MoveNext()) {
        const auto row = ValueNumber(id.ValueOrNull(), ".");
        if (!row) {
            continue;
        }
        hidden.push_back(
            {static_cast<std::int64_t>(*row),
             Hidden(ValueText(koord1.ValueOrNull(), state.DecimalSeparator), state.CipherKey),
             Hidden(ValueText(koord2.ValueOrNull(), state.DecimalSeparator), state.CipherKey)});
    }
    state.LayerRecordset = Recordset{};
    return hidden;
}

}  // namespace

EncryptResult EncryptHiddenCoordinates(ViewerState& state) {
    state.LayerRecordset = Recordset{};
    state.ListRecordset = Recordset{};
    EncryptResult result;
    // Without a key the hidden columns would only hold the plain codes.
    if (state.CipherKey.empty() || !state.ObjectDatabase.IsOpen()) {
        return result;
    }
    const std::vector<HiddenCoordinates> rows = ReadHiddenRows(state);
    if (rows.empty()) {
        return result;
    }
    const std::optional<int> written = state.ObjectDatabase.WriteHiddenCoordinates(rows);
    if (!written) {
        return result;
    }
    result.RowsWritten = *written;
    result.Finished = true;
    return result;
}

}  // namespace quorvel::viewer
