/*
 * Wraps SQLite for the viewer: a Connection owns the open file, Recordset walks the rows of one
 * prepared statement on it, and QueryNumber and WriteHiddenCoordinates run single jobs on it. Each
 * SQLite exception is caught here and turned into false, nullopt, or a recordset that is not open.
 * A Recordset reaches the connection's database through friendship, so the Connection must stay
 * open and alive while any of its recordsets hold a statement. Parameters go in through Bind, and
 * column values come out as FieldView (borrowed) or FieldValue (owned).
 */
#include "viewer/core/database/object_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "base/ascii_case.h"

namespace quorvel::viewer {
namespace {

// Binds each parameter to its 1-based placeholder: a number as double, a text as string, and
// anything else as SQL NULL.
void Bind(SQLite::Statement& statement, const std::vector<FieldValue>& parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (const auto* number = std::get_if<double>(&parameters[i])) {
            statement.bind(index, *number);
        } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
            statement.bind(index, *text);
        } else {
            statement.bind(index);
        }
    }
}

// The objects are read in whole scans, each page once per redraw: no page
// cache can hold them, and a large one only keeps what the next scan throws
// out. The small tables and the B-trees' upper pages fit in a quarter MiB.
constexpr const char* kPageCache = "PRAGMA cache_size = -256";

// Named by rowid, so each statement changes at most one row. A missing column makes preparing the
// statement throw.
constexpr const char* kWriteLatitude = "UPDATE Objects SET Koord1_new = ? WHERE rowid = ?";
constexpr const char* kWriteLongitude = "UPDATE Objects SET Koord2_new = ? WHERE rowid = ?";

// Writes one hidden column of one row; a failing write leaves it as it was.
bool WriteHidden(SQLite::Statement& write, const std::optional<std::string>& text,
                 std::int64_t row) {
    if (!text) {
        return false;
    }
    // reset lets the same prepared statement be reused for each row. A result other than 1 (no row
    // with that id) counts as not written.
    try {
        write.reset();
        write.bind(1, *text);
        write.bind(2, row);
        return write.exec() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

void LimitPageCache(SQLite::Database& db) {
    try {
        db.exec(kPageCache);
    } catch (const std::exception&) {
        // A file that is no database keeps its error for the first query.
    }
}

}  // namespace

Connection::Connection() = default;
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

bool Connection::Open(const std::string& file) {
    // Drops any earlier file first, so a failed open leaves the connection closed rather than
    // still on the old file.
    db_.reset();
    // The first flags that open the file win. A read-only file therefore opens on the second pass,
    // and writes to it fail later.
    for (const int flags : {SQLite::OPEN_READWRITE, SQLite::OPEN_READONLY}) {
        try {
            // Only the window's thread reads the connection: SQLite's lock
            // around every column read would buy nothing.
            db_ = std::make_unique<SQLite::Database>(file, flags | SQLite::OPEN_NOMUTEX);
            LimitPageCache(*db_);
            return true;
        } catch (const std::exception&) {
            // Tried read-write first; a file that can't even be read stays closed.
        }
    }
    return false;
}

bool Connection::Execute(std::string_view sql, const std::vector<FieldValue>& parameters) {
    if (!db_) {
        return false;
    }
    try {
        SQLite::Statement statement(*db_, std::string(sql));
        Bind(statement, parameters);
        statement.exec();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Any exception (preparing, binding outside WriteHidden, or commit) discards the whole transaction
// and gives nullopt. A failure inside WriteHidden only skips that one column.
std::optional<int> Connection::WriteHiddenCoordinates(const std::vector<HiddenCoordinates>& rows) {
    if (!db_) {
        return std::nullopt;
    }
    int written = 0;
    try {
        SQLite::Transaction transaction(*db_);
        SQLite::Statement latitude(*db_, kWriteLatitude);
        SQLite::Statement longitude(*db_, kWriteLongitude);
        for (const HiddenCoordinates& row : rows) {
            const bool wroteLatitude = WriteHidden(latitude, row.Latitude, row.Row);
            const bool wroteLongitude = WriteHidden(longitude, row.Longitude, row.Row);
            // A row counts once, even when both of its columns were written.
            if (wroteLatitude || wroteLongitude) {
                ++written;
            }
        }
        transaction.commit();
    } catch (const std::exception&) {
        // The transaction's destructor rolls back what was written.
        return std::nullopt;
    }
    return written;
}

std::string ObjectDatabaseFile(const std::string& programFolder) {
    return programFolder + "/" + std::string(kObjectDatabaseFile);
}

bool OpenObjectDatabase(Connection& connection, const std::string& programFolder) {
    return connection.Open(ObjectDatabaseFile(programFolder));
}

std::optional<std::int64_t> QueryNumber(Connection& connection, std::string_view query) {
    if (!connection.IsOpen()) {
        return std::nullopt;
    }
    try {
        SQLite::Statement statement(*connection.db_, std::string(query));
        // A query with no rows gives nothing. Otherwise only column 0 of the first row is read.
        if (!statement.executeStep()) {
            return std::nullopt;
        }
        return statement.getColumn(0).getInt64();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// Any previous statement is finished before the new one is prepared, so at most one runs per
// recordset.
bool Recordset::Open(Connection& connection, std::string_view query,
                     const std::vector<FieldValue>& parameters) {
    Close();
    if (!connection.IsOpen()) {
        return false;
    }
    try {
        statement_ = std::make_unique<SQLite::Statement>(*connection.db_, std::string(query));
        Bind(*statement_, parameters);
        // Column names are copied once here so that FieldIndex does not need SQLite on every
        // lookup.
        const int count = statement_->getColumnCount();
        for (int i = 0; i < count; ++i) {
            columns_.emplace_back(statement_->getColumnName(i));
        }
    } catch (const std::exception&) {
        Close();
        return false;
    }
    // Reads the first row, so the recordset stands on it or is at Eof when the query yields no
    // rows.
    Step();
    if (failed_) {
        // Close clears failed_, so failed_ is set again afterwards to keep the failure visible
        // through Failed().
        Close();
        failed_ = true;
        return false;
    }
    return true;
}

void Recordset::Step() {
    try {
        eof_ = !statement_->executeStep();
    } catch (const std::exception&) {
        failed_ = true;
        eof_ = true;
    }
}

void Recordset::MoveNext() {
    // No-op when the recordset is closed or the walk has already ended, so a finished statement is
    // never stepped again.
    if (statement_ && !eof_) {
        Step();
    }
}

std::optional<int> Recordset::FieldIndex(std::string_view name) const {
    // Gives the first column whose name matches ignoring case; with duplicate names, later ones
    // are never found.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (base::SameIgnoringCase(columns_[i], name)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

FieldView Recordset::View(int index) const {
    if (!statement_ || eof_ || index < 0 || index >= static_cast<int>(columns_.size())) {
        return {};
    }
    // The text view points into SQLite's row buffer. It is valid only until the next step, reset
    // or Close, which is why Value copies it.
    const SQLite::Column column = statement_->getColumn(index);
    const int type = column.getType();
    if (type == SQLite::INTEGER) {
        // Integers are widened to double, so values beyond 2^53 lose precision.
        return static_cast<double>(column.getInt64());
    }
    if (type == SQLite::FLOAT) {
        return column.getDouble();
    }
    if (type == SQLite::TEXT || type == SQLite::BLOB) {
        const auto* bytes = static_cast<const char*>(column.getBlob());
        const auto size = static_cast<std::size_t>(column.getBytes());
        // An empty text or blob can come back as a null pointer; it reads as an empty view rather
        // than null.
        return bytes == nullptr ? std::string_view() : std::string_view(bytes, size);
    }
    return {};
}

FieldValue Recordset::Value(int index) const {
    const FieldView view = View(index);
    if (const auto* text = std::get_if<std::string_view>(&view)) {
        return std::string(*text);
    }
    if (const auto* number = std::get_if<double>(&view)) {
        return *number;
    }
    return {};
}

std::optional<FieldValue> Recordset::Field(std::string_view name) const {
    const auto index = FieldIndex(name);
    if (!index) {
        return std::nullopt;
    }
    return Value(*index);
}

void Recordset::Close() {
    statement_.reset();
    columns_.clear();
    // A closed recordset reports Eof, so any walk loop over it ends at once.
    eof_ = true;
    failed_ = false;
}

}  // namespace quorvel::viewer
