/*
 * Checks an install at start-up and words what it finds. CheckInstall collects problems in order:
 * the data folder, then the object database, then config.ini's reading and writing. For the
 * database, FileFault judges the header bytes, and MissingColumn opens the file only when those
 * pass. At most one database problem is recorded, and a missing data folder skips the database
 * checks. Each problem carries a fault, the path and, for a missing table or column, its name;
 * ProblemText fills these into the {path} and {detail} marks of a German or English sentence.
 */
#include "viewer/core/database/install_check.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "viewer/core/database/object_database.h"

namespace quorvel::viewer {
namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 inside the programs; a path made from a plain string would
// be read in the ANSI code page on Windows.
fs::path PathOf(const std::string& utf8) {
    // Built from char8_t, the path takes the bytes as UTF-8.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The tables and columns the viewer's readers use.
struct TableColumns {
    std::string_view table;
    std::vector<std::string_view> columns;
};

// Built on first use and kept. MissingColumn walks it in order, so the first table in this list
// that fails is the one reported.
const std::array<TableColumns, 5>& ReadColumns() {
    static const std::array<TableColumns, 5> kTables{{
        {"Objects", {"Name", "Land", "Typ", "Koord1", "Koord2", "Koord1_new", "Koord2_new"}},
        {"Airfields", {"Name", "Kennung", "Typ", "koord1", "koord2"}},
        {"Staedte", {"Name", "Typ", "koord1", "koord2"}},
        {"Land", {"Name", "TypNr"}},
        {"Menu", {"Var", "Index", "Name_d", "Name_e"}},
    }};
    return kTables;
}

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;

// Reads count bytes starting at at as one unsigned big-endian number, the byte order of SQLite's
// header fields; the bytes 0x10 0x00 give 4096. Callers use it only once the header holds all 100
// bytes.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// What the file's own bytes say: nothing when it is a whole SQLite file.
std::optional<InstallFault> FileFault(const fs::path& file) {
    std::error_code error;
    // With an error code, exists does not throw; a path that can't be examined also counts as
    // missing here.
    if (!fs::exists(file, error)) {
        return InstallFault::DatabaseMissing;
    }
    std::ifstream in(file, std::ios::binary);
    std::string header(kHeaderSize, '\0');
    if (fs::is_directory(file, error) || !in) {
        return InstallFault::DatabaseUnreadable;
    }
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // When the file is shorter than 100 bytes, header shrinks to what was read, and the next check
    // uses that length to tell a cut-off database from some other file.
    header.resize(static_cast<std::size_t>(in.gcount()));
    const auto size = fs::file_size(file, error);
    if (error) {
        return InstallFault::DatabaseUnreadable;
    }
    if (header.size() < kHeaderSize) {
        // What there is of it begins as a database does: the rest is missing.
        const bool begins = kSqliteMagic.substr(0, header.size()) ==
                            std::string_view(header).substr(0, kSqliteMagic.size());
        // A 10-byte file holding the first 10 bytes of the magic text is cut short; 10 other bytes
        // make it not a database.
        return begins ? InstallFault::DatabaseCutShort : InstallFault::DatabaseNotADatabase;
    }
    // The two-byte page size at offset 16 stores 65536 as 1, since 65536 doesn't fit in 16 bits;
    // any other value is the size itself.
    const std::uint32_t pageSize = BigEndian(header, 16, 2) == 1 ? 65536 : BigEndian(header, 16, 2);
    // A page size must be a power of two of at least 512: 4096 & 4095 is 0, while 3000 & 2999 is
    // not.
    if (std::string_view(header).substr(0, kSqliteMagic.size()) != kSqliteMagic || pageSize < 512 ||
        (pageSize & (pageSize - 1)) != 0) {
        return InstallFault::DatabaseNotADatabase;
    }
    // The page count in the header holds where the change counter matches
    // the number it was written with, as every SQLite since 3.7.0 writes it.
    const std::uint32_t pages = BigEndian(header, 28, 4);
    const bool counted = pages != 0 && BigEndian(header, 24, 4) == BigEndian(header, 92, 4);
    // A file that is not a whole number of pages has lost its end even without a page count: 10000
    // bytes at 4096 per page. With a count, 3 pages of 4096 need at least 12288 bytes. The product
    // is taken in uintmax_t so it can't wrap at 32 bits.
    if ((counted && size < std::uintmax_t{pages} * pageSize) || size % pageSize != 0) {
        return InstallFault::DatabaseCutShort;
    }
    return std::nullopt;
}

// The first table or column the viewer reads that the database lacks.
std::optional<InstallProblem> MissingColumn(const std::string& file) {
    Connection connection;
    if (!connection.Open(file)) {
        return InstallProblem{InstallFault::DatabaseUnreadable, file, {}};
    }
    for (const TableColumns& table : ReadColumns()) {
        Recordset rows;
        const std::string name(table.table);
        // LIMIT 0 reads no rows: the query only has to open for its field names to be known, and a
        // query that fails counts as the table missing. The names come from ReadColumns, not from
        // outside input.
        if (!rows.Open(connection, "SELECT " + name + ".* FROM " + name + " LIMIT 0")) {
            return InstallProblem{InstallFault::DatabaseLacksColumn, file, name};
        }
        for (const std::string_view column : table.columns) {
            // Only the first missing column of a table is reported, as Table.Column; the check
            // stops there.
            if (!rows.FieldIndex(column)) {
                return InstallProblem{InstallFault::DatabaseLacksColumn, file,
                                      name + "." + std::string(column)};
            }
        }
    }
    return std::nullopt;
}

void CheckDatabase(const std::string& programFolder, std::vector<InstallProblem>& problems) {
    std::error_code error;
    const std::string folder = programFolder + "/data";
    // With no data folder the database checks are skipped, so one problem stands for both.
    if (!fs::is_directory(PathOf(folder), error)) {
        problems.push_back({InstallFault::DataFolderMissing, folder, {}});
        return;
    }
    const std::string file = ObjectDatabaseFile(programFolder);
    // The column check runs only on a file whose header passed.
    if (const auto fault = FileFault(PathOf(file))) {
        problems.push_back({*fault, file, {}});
    } else if (auto missing = MissingColumn(file)) {
        problems.push_back(std::move(*missing));
    }
}

// Opening for appending writes nothing; where the file is missing, a file
// of another name is made and removed again, since the settings store would
// create config.ini there.
bool Writable(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) {
        return !fs::is_directory(file, error) &&
               std::ofstream(file, std::ios::binary | std::ios::app).good();
    }
    // The probe sits beside the target, so it tests writing in the same folder. It is removed
    // whether it was made or not, and a failed removal is not reported.
    fs::path probe = file;
    probe += ".quorvel-probe";
    const bool made = std::ofstream(probe, std::ios::binary).good();
    fs::remove(probe, error);
    return made;
}

// A config.ini that isn't there yet is no fault of reading, on any platform
// (a path through a file is missing on Windows, unreadable on POSIX).
void CheckConfig(const std::string& configFile, std::vector<InstallProblem>& problems) {
    const fs::path file = PathOf(configFile);
    std::error_code error;
    // The read probe runs only for a file that exists, while writing is checked either way, so one
    // file can give both problems.
    if (fs::exists(file, error) &&
        settings::ProbeSettingsFile(configFile) == settings::SettingsFile::kUnreadable) {
        problems.push_back({InstallFault::ConfigUnreadable, configFile, {}});
    }
    if (!Writable(file)) {
        problems.push_back({InstallFault::ConfigUnwritable, configFile, {}});
    }
}

// Only the first occurrence of name is replaced, and a text without it comes back unchanged.
std::string Replaced(std::string text, std::string_view name, const std::string& value) {
    const auto at = text.find(name);
    return at == std::string::npos ? text : text.replace(at, name.size(), value);
}

}  // namespace

std::vector<InstallProblem> CheckInstall(const std::string& programFolder,
                                         const std::string& configFile) {
    std::vector<InstallProblem> problems;
    CheckDatabase(programFolder, problems);
    // The file the settings store writes, named as such in a notice.
    CheckConfig(configFile.empty() ? settings::ConfigFilePath() : configFile, problems);
    return problems;
}

std::string ProblemText(const InstallProblem& problem, Language language) {
    // Any language other than German gets the English sentence.
    const bool german = language == Language::German;
    std::string_view text;
    switch (problem.Fault) {
        case InstallFault::DataFolderMissing:
            text = german ? "Der Datenordner fehlt ({path}): Die Karte bleibt leer. Bitte das "
                            "Paket neu installieren."
                          : "The data folder is missing ({path}): the map stays empty. Please "
                            "install the package again.";
            break;
        case InstallFault::DatabaseMissing:
            text = german ? "Die Objektdatenbank fehlt ({path}): Die Karte zeigt keine Städte, "
                            "Flugplätze und Hindernisse."
                          : "The object database is missing ({path}): the map shows no cities, "
                            "airfields or obstacles.";
            break;
        case InstallFault::DatabaseUnreadable:
            text = german ? "Die Objektdatenbank kann nicht gelesen werden ({path}): Die Karte "
                            "zeigt keine Städte, Flugplätze und Hindernisse."
                          : "The object database can't be read ({path}): the map shows no "
                            "cities, airfields or obstacles.";
            break;
        case InstallFault::DatabaseCutShort:
            text = german ? "Die Objektdatenbank ist unvollständig ({path}): Ihr Ende fehlt. "
                            "Bitte das Paket neu installieren."
                          : "The object database is cut short ({path}): its end is missing. "
                            "Please install the package again.";
            break;
        case InstallFault::DatabaseNotADatabase:
            text = german ? "Die Objektdatenbank ({path}) ist keine Datenbank. Bitte das Paket neu "
                            "installieren."
                          : "The object database ({path}) is not a database. Please install the "
                            "package again.";
            break;
        case InstallFault::DatabaseLacksColumn:
            text = german ? "Die Objektdatenbank ({path}) ist nicht die des Pakets: {detail} "
                            "fehlt."
                          : "The object database ({path}) is not the package's: {detail} is "
                            "missing.";
            break;
        case InstallFault::ConfigUnreadable:
            text = german ? "config.ini kann nicht gelesen werden ({path}): Sprache und "
                            "Einstellungen gelten nicht."
                          : "config.ini can't be read ({path}): the language and the settings "
                            "don't apply.";
            break;
        case InstallFault::ConfigUnwritable:
            text = german ? "config.ini kann nicht geschrieben werden ({path}): Änderungen "
                            "an Sprache und Ansicht bleiben nicht erhalten."
                          : "config.ini can't be written ({path}): changes to the language and "
                            "the view won't be kept.";
            break;
    }
    return Replaced(Replaced(std::string(text), "{path}", problem.Path), "{detail}",
                    problem.Detail);
}

}  // namespace quorvel::viewer
