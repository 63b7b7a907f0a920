/*
 * Runs each of the three layer queries over a read-only connection and folds every column of every
 * row into one sum. Touch turns a text into its byte count plus its first byte, a number into its
 * value truncated to a whole, and anything else into 0. Scan adds these up for one query and gives
 * 0 when the query cannot be prepared. Run adds the three scans together.
 */
#include "viewer/bench/bare_scan.h"

#include <sqlite3.h>

#include "viewer/core/database/object_database.h"

namespace quorvel::viewer::bench {
namespace {

std::size_t Touch(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_TEXT:
            return static_cast<std::size_t>(sqlite3_column_bytes(statement, column)) +
                   static_cast<unsigned char>(*sqlite3_column_text(statement, column));
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return static_cast<std::size_t>(sqlite3_column_double(statement, column));
        default:
            return 0;
    }
}

// The string_view is copied into a std::string because sqlite3_prepare_v2 needs a terminated C
// string.
std::size_t Scan(sqlite3* db, std::string_view query) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, std::string(query).c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return 0;
    }
    std::size_t touched = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            touched += Touch(statement, c);
        }
    }
    // The statement is finalized only after every row has been stepped through.
    sqlite3_finalize(statement);
    return touched;
}

}  // namespace

BareScan::BareScan(const std::string& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
}

BareScan::~BareScan() {
    sqlite3_close(db_);
}

std::size_t BareScan::Run() const {
    return Scan(db_, kAirfieldsQuery) + Scan(db_, kObjectsQuery) + Scan(db_, kStaedteQuery);
}

}  // namespace quorvel::viewer::bench
