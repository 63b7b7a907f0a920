/*
 * Tests the database layer through its two types. A Connection is opened on a fixture file. A
 * Recordset runs a query on that connection, steps with MoveNext until Eof, and reads cells by
 * column name or index as a text, number or null FieldValue. Arguments are bound as parameters, a
 * failed Open empties the recordset, and a write through Execute shows in the next Open.
 */
#include "viewer/core/database/object_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FixtureDatabase;
using testing::StateOn;

TEST(Recordset, ValuesArriveAsTextNumberOrNullByColumnNameInAnyCase) {
    FixtureDatabase database;
    // One row holds a null, an integer, a number and a comma-decimal text, so each value form is
    // read back once; '8,57' is not a valid number and stays text.
    database.Exec("INSERT INTO Airfields VALUES ('Frankfurt', NULL, 11, 50.033, '8,57');");
    StateOn on(database);
    Recordset& rows = on.state.LayerRecordset;
    ASSERT_TRUE(rows.Open(on.state.ObjectDatabase, kAirfieldsQuery));
    ASSERT_FALSE(rows.Eof());
    EXPECT_EQ(rows.Field("NAME"), FieldValue(std::string("Frankfurt")));
    EXPECT_EQ(rows.Field("kennung"), FieldValue());
    // An integer column comes back as a double, so 11 compares equal to FieldValue(11.0).
    EXPECT_EQ(rows.Field("typ"), FieldValue(11.0));
    EXPECT_EQ(rows.Field("Koord1"), FieldValue(50.033));
    EXPECT_EQ(rows.Field("KOORD2"), FieldValue(std::string("8,57")));
    EXPECT_EQ(rows.Field("Koord1_new"), std::nullopt);  // no such column
    rows.MoveNext();
    EXPECT_TRUE(rows.Eof());
    EXPECT_FALSE(rows.Failed());
    EXPECT_EQ(rows.Value(0), FieldValue());  // off the rows: null
}

TEST(Recordset, ParametersAreBoundNotPastedIntoTheQuery) {
    FixtureDatabase database;
    // The doubled quote escapes the apostrophe in SQL, while the bound argument below carries it
    // plain; a match shows the value went in as a parameter.
    database.Exec("INSERT INTO Objects (Name, Typ) VALUES ('St. Mary''s', 1), ('Other', 2);");
    StateOn on(database);
    Recordset rows;
    ASSERT_TRUE(rows.Open(on.state.ObjectDatabase, std::string(kObjectsQuery) + " WHERE Name = ?",
                          {FieldValue(std::string("St. Mary's"))}));
    ASSERT_FALSE(rows.Eof());
    EXPECT_EQ(rows.Field("Typ"), FieldValue(1.0));
    rows.MoveNext();
    EXPECT_TRUE(rows.Eof());
}

TEST(Recordset, AFailedQueryLeavesNothingOfThePreviousReader) {
    FixtureDatabase database;
    // Dropping Staedte makes the second Open on the same recordset fail after the first one
    // succeeded.
    database.Exec("INSERT INTO Land VALUES ('Hessen', 7); DROP TABLE Staedte;");
    StateOn on(database);
    Recordset& slot = on.state.ListRecordset;
    ASSERT_TRUE(slot.Open(on.state.ObjectDatabase, kLandQuery));
    EXPECT_FALSE(slot.Open(on.state.ObjectDatabase, kStaedteQuery));
    EXPECT_FALSE(slot.IsOpen());
    EXPECT_TRUE(slot.Eof());
    EXPECT_EQ(slot.Field("Name"), std::nullopt);
}

TEST(Connection, MissingOrCorruptFileGivesFailingQueries) {
    FixtureDatabase database;
    std::filesystem::remove(database.File());
    Connection missing;
    EXPECT_FALSE(missing.Open(database.File()));
    EXPECT_FALSE(std::filesystem::exists(database.File()));  // not created by opening
    Recordset rows;
    EXPECT_FALSE(rows.Open(missing, kObjectsQuery));
    EXPECT_FALSE(missing.Execute("UPDATE Objects SET Typ = 1"));

    // The file exists but is not a database; Open's result is not checked, yet any query on it
    // must fail and leave the recordset at Eof.
    std::ofstream(database.File()) << "GIF89a, not a database";
    Connection corrupt;
    corrupt.Open(database.File());
    EXPECT_FALSE(rows.Open(corrupt, kObjectsQuery));
    EXPECT_TRUE(rows.Eof());
}

TEST(Connection, WritesAreSeenByTheNextQuery) {
    FixtureDatabase database;
    database.Exec("INSERT INTO Objects (Name) VALUES ('Mast');");
    StateOn on(database);
    // The update binds both values, and the read below names the column in another case.
    ASSERT_TRUE(on.state.ObjectDatabase.Execute("UPDATE Objects SET Koord1_new = ? WHERE Name = ?",
                                                {std::string("6461"), std::string("Mast")}));
    Recordset rows;
    ASSERT_TRUE(rows.Open(on.state.ObjectDatabase, kObjectsQuery));
    EXPECT_EQ(rows.Field("koord1_NEW"), FieldValue(std::string("6461")));
}

}  // namespace
}  // namespace quorvel::viewer
