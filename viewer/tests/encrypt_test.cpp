/*
 * Tests EncryptHiddenCoordinates, which writes each Objects row's plain Koord1 and Koord2 into
 * Koord1_new and Koord2_new as CoordinateCipher text under state.CipherKey. HiddenRows reads the
 * table back through its own SQLiteCpp connection, so written values are compared as stored rather
 * than as the viewer reads them. The fixture sets the comma as separator, which decides how
 * numbers are written before ciphering.
 */
#include "viewer/core/database/encrypt.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <vector>

#include "viewer/core/database/cipher.h"
#include "viewer/core/layers/database_layers.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FixtureDatabase;
using testing::StateOn;

constexpr const char* kKey = "TESTKEY";

struct HiddenRow {
    std::string name, koord1New, koord2New;
};

std::vector<HiddenRow> HiddenRows(const FixtureDatabase& database) {
    SQLite::Database db(database.File());
    // Rowid order matches insertion order here, so rows[i] is the i-th inserted row.
    SQLite::Statement rows(db, "SELECT Name, Koord1_new, Koord2_new FROM Objects ORDER BY rowid");
    std::vector<HiddenRow> result;
    while (rows.executeStep()) {
        result.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(),
                          rows.getColumn(2).getString()});
    }
    return result;
}

class Encrypt : public ::testing::Test {
  protected:
    Encrypt() : on(database) {
        on.state.CipherKey = kKey;
        on.state.DecimalSeparator = ",";
    }
    FixtureDatabase database;
    StateOn on;
};

// Number 51.5 is written as "51,5" with the state's separator, while text '52,75' stays as it was.
// The two rows named Mast get different values, so each row is written on its own.
TEST_F(Encrypt, EveryRowGetsItsOwnHiddenColumnsAlsoWithASharedName) {
    database.Exec(
        "INSERT INTO Objects (Name, Typ, Koord1, Koord2, Koord1_new, Koord2_new) VALUES"
        " ('Mast', 1, 51.5, 10.25, 'old', 'old'),"
        " ('Mast', 1, '52,75', '11,5', 'old', 'old'),"
        " ('Kirche', 1, 50, 9, 'old', 'old');");
    const EncryptResult result = EncryptHiddenCoordinates(on.state);
    EXPECT_TRUE(result.Finished);
    EXPECT_EQ(result.RowsWritten, 3);
    const auto rows = HiddenRows(database);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].koord1New, CoordinateCipher("51,5", kKey, kEncrypt));
    EXPECT_EQ(rows[0].koord2New, CoordinateCipher("10,25", kKey, kEncrypt));
    EXPECT_EQ(rows[1].koord1New, CoordinateCipher("52,75", kKey, kEncrypt));
    EXPECT_EQ(rows[1].koord2New, CoordinateCipher("11,5", kKey, kEncrypt));
    EXPECT_EQ(rows[2].koord1New, CoordinateCipher("50", kKey, kEncrypt));
}

// Names holding apostrophes, one shaped like SQL text, must neither stop the walk nor alter other
// rows. All three rows are still written.
TEST_F(Encrypt, NameWithApostropheIsWrittenAndTheWalkGoesOn) {
    database.Exec(
        "INSERT INTO Objects (Name, Typ, Koord1, Koord2) VALUES"
        " ('St. Mary''s', 1, 51, 10), ('x'' OR ''1''=''1', 1, 52, 11), ('After', 1, 53, 12);");
    EXPECT_TRUE(EncryptHiddenCoordinates(on.state).Finished);
    const auto rows = HiddenRows(database);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].koord1New, CoordinateCipher("51", kKey, kEncrypt));
    EXPECT_EQ(rows[1].koord1New, CoordinateCipher("52", kKey, kEncrypt));
    EXPECT_EQ(rows[2].koord2New, CoordinateCipher("12", kKey, kEncrypt));
}

// Before ciphering, the objects layer finds no hidden text and places nothing. Afterwards, the
// same state draws both objects with either separator. Turm, at 52.5 N 11.5 E, gives Top 8000 -
// 5575 = 2425 and Left 5425.
TEST_F(Encrypt, WrittenColumnsFeedTheObjectsLayerInTheSameRun) {
    database.Exec(
        "INSERT INTO Objects (Name, Typ, Koord1, Koord2) VALUES ('Mast', 2, 51, 10),"
        " ('Turm', 3, '52,5', '11,5');");
    on.state.LayerFlags.ShowObjects = 1;
    DrawObjects(on.state);
    EXPECT_EQ(MarkerCount(on.state.MarkerPool), 0);  // nothing hidden yet
    EncryptHiddenCoordinates(on.state);
    for (const char* separator : {",", "."}) {
        on.state.DecimalSeparator = separator;
        RedrawLayers(on.state, RedrawOrder::ObjectsOnTop);
        ASSERT_EQ(MarkerCount(on.state.MarkerPool), 2);
        EXPECT_DOUBLE_EQ(on.state.MarkerPool.At(2).Top, 8000 - (5.5 * 1000 + 75));
        EXPECT_DOUBLE_EQ(on.state.MarkerPool.At(2).Left, 5.5 * 1000 - 75);
    }
}

// A null plain column leaves its hidden column as it was, while the other column is still written.
TEST_F(Encrypt, NullPlainColumnKeepsItsHiddenColumn) {
    database.Exec(
        "INSERT INTO Objects (Name, Koord1, Koord2, Koord1_new, Koord2_new) VALUES"
        " ('Half', NULL, 10, 'kept', 'old');");
    EXPECT_TRUE(EncryptHiddenCoordinates(on.state).Finished);
    const auto rows = HiddenRows(database);
    EXPECT_EQ(rows[0].koord1New, "kept");
    EXPECT_EQ(rows[0].koord2New, CoordinateCipher("10", kKey, kEncrypt));
}

// An empty table reports not finished, so Finished alone can't be read as success without rows.
TEST_F(Encrypt, EmptyTableEndsWithoutFinishing) {
    const EncryptResult result = EncryptHiddenCoordinates(on.state);
    EXPECT_FALSE(result.Finished);
    EXPECT_EQ(result.RowsWritten, 0);
}

// With the key cleared, the row stays as inserted, and its null hidden column reads back as "".
TEST_F(Encrypt, NoKeyWritesNothing) {
    database.Exec("INSERT INTO Objects (Name, Koord1, Koord2) VALUES ('Mast', 51, 10);");
    on.state.CipherKey.clear();
    EXPECT_FALSE(EncryptHiddenCoordinates(on.state).Finished);
    EXPECT_EQ(HiddenRows(database)[0].koord1New, "");
}

// Without Koord1_new and Koord2_new, no row is written and the result is not finished.
TEST_F(Encrypt, MissingHiddenColumnsWriteNothing) {
    database.Exec(
        "DROP TABLE Objects; CREATE TABLE Objects (Name, Koord1, Koord2);"
        "INSERT INTO Objects VALUES ('Mast', 51, 10);");
    const EncryptResult result = EncryptHiddenCoordinates(on.state);
    EXPECT_FALSE(result.Finished);
    EXPECT_EQ(result.RowsWritten, 0);
}

// A default ViewerState has no open connection, so there is nothing to write.
TEST(EncryptWithoutDatabase, DoesNothing) {
    ViewerState state;
    state.CipherKey = kKey;
    EXPECT_FALSE(EncryptHiddenCoordinates(state).Finished);
}

}  // namespace
}  // namespace quorvel::viewer
