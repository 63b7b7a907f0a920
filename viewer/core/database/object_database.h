#pragma once
// The object database: one connection per run and recordsets that walk the
// rows of a SELECT. Column names are found without regard to letter case and
// values arrive as FieldValue (null, number or text). Failures are values:
// a query that can't run gives a recordset that is not open. SQLite stays
// behind these two classes; its exceptions end in their source file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "viewer/core/database/field_value.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace quorvel::viewer {

// The database file inside the program's folder.
inline constexpr std::string_view kObjectDatabaseFile = "data/objects.jpg";

inline constexpr std::string_view kMenuQuery = "SELECT Menu.* FROM Menu";
inline constexpr std::string_view kLandQuery = "SELECT Land.* FROM Land";
inline constexpr std::string_view kAirfieldsQuery = "SELECT Airfields.* FROM Airfields";
inline constexpr std::string_view kObjectsQuery = "SELECT Objects.* FROM Objects";
inline constexpr std::string_view kStaedteQuery = "SELECT Staedte.* FROM Staedte";
// How many rows each layer's query walks, so that the pool makes room once.
inline constexpr std::string_view kAirfieldsCountQuery = "SELECT COUNT(*) FROM Airfields";
inline constexpr std::string_view kObjectsCountQuery = "SELECT COUNT(*) FROM Objects";
inline constexpr std::string_view kStaedteCountQuery = "SELECT COUNT(*) FROM Staedte";
// Followed by the chosen state's number in decimal digits.
inline constexpr std::string_view kStateViewQuery = "SELECT Objects.* FROM Objects WHERE Land=";

// A row of Objects named by its row id, with the cipher texts of its hidden
// columns; a column without a text keeps its value.
struct HiddenCoordinates {
    std::int64_t Row = 0;
    std::optional<std::string> Latitude;   // for Koord1_new
    std::optional<std::string> Longitude;  // for Koord2_new
};

// Owns the open database file, closed by its destructor; a connection that
// failed to open, or was moved from, holds nothing and fails every query.
class Connection {
  public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;

    // Opens file for reading and writing (read-only where writing is refused).
    // False when the file is missing or can't be opened; the connection then
    // stays closed and every query on it fails.
    bool Open(const std::string& file);
    bool IsOpen() const { return db_ != nullptr; }

    // Runs a statement that returns no rows, with ? parameters bound in order.
    // False when it fails.
    bool Execute(std::string_view sql, const std::vector<FieldValue>& parameters = {});

    // Writes the hidden columns of every row in one transaction. Gives the
    // number of rows with at least one column written (a write that fails
    // leaves that column as it was); nothing when the table can't be written
    // at all (closed or read-only file, a missing column), and then nothing
    // has changed.
    std::optional<int> WriteHiddenCoordinates(const std::vector<HiddenCoordinates>& rows);

  private:
    friend class Recordset;  // runs its statement on the open file
    friend std::optional<std::int64_t> QueryNumber(Connection&, std::string_view);

    std::unique_ptr<SQLite::Database> db_;
};

// The full path of the object database for a program folder.
std::string ObjectDatabaseFile(const std::string& programFolder);

// Opens state's connection on the database of programFolder; false on failure.
bool OpenObjectDatabase(Connection& connection, const std::string& programFolder);

// The number a query of one number gives (a COUNT); nothing when it fails.
std::optional<std::int64_t> QueryNumber(Connection& connection, std::string_view query);

// Owns one running statement over a Connection, which must outlive it;
// finished by its destructor or by Close.
class Recordset {
  public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Runs query with ? parameters bound in order and stands on the first row.
    // False when the query fails (no database, missing table, corrupt file).
    bool Open(Connection& connection, std::string_view query,
              const std::vector<FieldValue>& parameters = {});
    bool IsOpen() const { return statement_ != nullptr; }

    // True when no current row is left (also when the recordset isn't open).
    bool Eof() const { return eof_; }
    // Moves to the next row; a read failure ends the walk as if the rows ran
    // out and is kept in Failed().
    void MoveNext();
    bool Failed() const { return failed_; }

    // The position of a column, found without regard to letter case.
    std::optional<int> FieldIndex(std::string_view name) const;
    // The value of the column at index on the current row; null off a row.
    FieldValue Value(int index) const;
    FieldView View(int index) const;
    // The value of the named column; nothing when there is no such column.
    std::optional<FieldValue> Field(std::string_view name) const;

    void Close();

  private:
    void Step();

    std::unique_ptr<SQLite::Statement> statement_;
    std::vector<std::string> columns_;
    bool eof_ = true;
    bool failed_ = false;
};

}  // namespace quorvel::viewer
