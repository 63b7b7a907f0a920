/*
 * Fills a fresh SQLite file, from a schema script, with generated objects, airfields and cities at
 * random points inside one latitude and longitude box. One generator with a fixed seed and a fixed
 * order of draws makes every run give the same rows. All inserts run in one transaction that is
 * committed at the end. Each prepared statement is reset and rebound for every row.
 */
#include "viewer/bench/synthetic_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/number_text.h"
#include "viewer/core/database/cipher.h"
#include "viewer/core/database/field_value.h"

namespace quorvel::viewer::bench {
namespace {

std::string ReadFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stored coordinate texts use the comma, as the shipped data do.
std::string CommaText(double degrees) {
    return base::FifteenDigitText(degrees, ",");
}

}  // namespace

void BuildSyntheticDatabase(const std::string& file, const std::string& schemaFile,
                            const std::string& key, SyntheticSize size) {
    // The old file is removed first, so the schema script always creates its tables in an empty
    // database.
    std::filesystem::remove(file);
    SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(ReadFile(schemaFile));
    // Objects, airfields and cities draw from this one generator in turn. Changing size.objects
    // therefore moves every airfield and city as well.
    std::mt19937 random(20040);
    std::uniform_real_distribution<double> latitude(47.2, 54.9);
    std::uniform_real_distribution<double> longitude(6.1, 14.9);
    // Six decimals: 50.12345678 becomes 50.123457.
    const auto rounded = [](double degrees) { return std::round(degrees * 1e6) / 1e6; };

    SQLite::Transaction transaction(db);
    // Each object stores its coordinates twice: as plain numbers in columns 4 and 5, and as
    // enciphered comma texts in columns 6 and 7.
    SQLite::Statement object(db, "INSERT INTO Objects VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < size.objects; ++i) {
        const double lat = rounded(latitude(random));
        const double lon = rounded(longitude(random));
        object.reset();
        object.bind(1, "Objekt " + std::to_string(i));
        object.bind(2, 1 + i % 16);
        object.bind(3, i % 11);  // one object in eleven has Typ 0: no marker
        object.bind(4, lat);
        object.bind(5, lon);
        object.bind(6, CoordinateCipher(CommaText(lat), key, kEncrypt));
        object.bind(7, CoordinateCipher(CommaText(lon), key, kEncrypt));
        object.exec();
    }
    SQLite::Statement airfield(db, "INSERT INTO Airfields VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < size.airfields; ++i) {
        airfield.reset();
        airfield.bind(1, "Flugplatz " + std::to_string(i));
        // Identifiers count up from 1000: airfield 5 gets "ED1005".
        airfield.bind(2, "ED" + std::to_string(1000 + i));
        airfield.bind(3, 11 + i % 6);
        airfield.bind(4, CommaText(rounded(latitude(random))));
        airfield.bind(5, CommaText(rounded(longitude(random))));
        airfield.exec();
    }
    SQLite::Statement city(db, "INSERT INTO Staedte VALUES (?, ?, ?, ?)");
    for (int i = 0; i < size.cities; ++i) {
        city.reset();
        city.bind(1, "Stadt " + std::to_string(i));
        city.bind(2, 17 + i % 3);
        // Cities store plain numbers only, while airfields store comma texts only.
        city.bind(3, rounded(latitude(random)));
        city.bind(4, rounded(longitude(random)));
        city.exec();
    }
    transaction.commit();
}

}  // namespace quorvel::viewer::bench
