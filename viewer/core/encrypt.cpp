#include "viewer/core/encrypt.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <optional>
#include <string>
#include <vector>

#include "viewer/core/cipher.h"
#include "viewer/core/layer_rows.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// Rows are named by their own row id, not by Name: two objects may share a
// Name, and a Name is outside input that never becomes part of a query text.
constexpr const char* kWalkQuery = "SELECT Objects.rowid AS quorvel_row, Objects.* FROM Objects";
constexpr const char* kWriteLatitude = "UPDATE Objects SET Koord1_new = ? WHERE rowid = ?";
constexpr const char* kWriteLongitude = "UPDATE Objects SET Koord2_new = ? WHERE rowid = ?";

struct PlainRow {
    std::int64_t row = 0;
    std::optional<std::string> latitude, longitude;
};

// The walk reads every row first, as a static copy, before anything is written.
std::vector<PlainRow> ReadPlainRows(ViewerState& state) {
    std::vector<PlainRow> plain;
    Recordset& rows = state.LayerRecordset;
    if (!rows.Open(state.ObjectDatabase, kWalkQuery)) {
        return plain;
    }
    const Column id(rows, "quorvel_row");
    const Column koord1(rows, "Koord1");
    const Column koord2(rows, "Koord2");
    for (; !rows.Eof(); rows.MoveNext()) {
        const auto row = ValueNumber(id.ValueOrNull(), ".");
        if (!row) {
            continue;
        }
        plain.push_back({static_cast<std::int64_t>(*row),
                         ValueText(koord1.ValueOrNull(), state.DecimalSeparator),
                         ValueText(koord2.ValueOrNull(), state.DecimalSeparator)});
    }
    state.LayerRecordset = Recordset{};
    return plain;
}

// Writes one hidden column of one row; a failing write leaves it as it was.
bool WriteHidden(SQLite::Statement& write, const std::optional<std::string>& plain,
                 std::int64_t row, const std::string& key) {
    if (!plain) {
        return false;
    }
    try {
        write.reset();
        write.bind(1, CoordinateCipher(*plain, key, kEncrypt));
        write.bind(2, static_cast<std::int64_t>(row));
        return write.exec() == 1;
    } catch (const std::exception&) {
        return false;
    }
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
    const std::vector<PlainRow> rows = ReadPlainRows(state);
    if (rows.empty()) {
        return result;
    }
    try {
        SQLite::Database& db = *state.ObjectDatabase.Handle();
        SQLite::Transaction transaction(db);
        SQLite::Statement latitude(db, kWriteLatitude);
        SQLite::Statement longitude(db, kWriteLongitude);
        for (const PlainRow& row : rows) {
            const bool wroteLatitude =
                WriteHidden(latitude, row.latitude, row.row, state.CipherKey);
            const bool wroteLongitude =
                WriteHidden(longitude, row.longitude, row.row, state.CipherKey);
            if (wroteLatitude || wroteLongitude) {
                ++result.RowsWritten;
            }
        }
        transaction.commit();
    } catch (const std::exception&) {
        // The table can't be written (read-only file, missing column): nothing changed.
        result.RowsWritten = 0;
        return result;
    }
    result.Finished = true;
    return result;
}

}  // namespace quorvel::viewer
