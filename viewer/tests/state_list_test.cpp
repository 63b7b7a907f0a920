/*
 * These tests check two loaders. LoadStateList fills the state chooser and StateNames from table
 * Land, and LoadMenuCaptions fills MenuCaptions from table Menu for the state's language. Each
 * test seeds a FixtureDatabase and wires a ViewerState to it through StateOn. The load is then run
 * and its effects on the chooser, the marker pool or the captions are read. Two tests run against
 * the package database instead and check its states and built-in captions.
 */
#include "viewer/core/layers/state_list.h"

#include <gtest/gtest.h>

#include "viewer/core/layers/state_view.h"
#include "viewer/core/text/menu_captions.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FixtureDatabase;
using testing::StateOn;

TEST(LoadStateList, FillsTheChooserInTableOrder) {
    FixtureDatabase database;
    // Berlin's number is stored as the text '3' and must still come back as 3.
    database.Exec("INSERT INTO Land VALUES ('Bayern', 2), ('Hessen', 7), ('Berlin', '3');");
    StateOn on(database);
    LoadStateList(on.state);
    EXPECT_TRUE(StateViewOffered(on.state));
    const auto& entries = on.state.ComboLand.Entries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].Name, "Hessen");
    EXPECT_EQ(entries[1].TypNr, 7);
    EXPECT_EQ(entries[2].TypNr, 3);
    // StateNames follows the chooser's entries in the same order.
    EXPECT_EQ(on.state.StateNames, (std::vector<std::string>{"Bayern", "Hessen", "Berlin"}));
    EXPECT_EQ(on.state.ComboLand.Text, kStateChooserFilledText);
}

// An empty table and a dropped table both leave the chooser empty, with its built-in text.
TEST(LoadStateList, EmptyOrMissingTableKeepsTheBuiltInText) {
    FixtureDatabase database;
    StateOn on(database);
    LoadStateList(on.state);
    EXPECT_FALSE(StateViewOffered(on.state));
    EXPECT_TRUE(on.state.ComboLand.Entries.empty());
    EXPECT_TRUE(on.state.StateNames.empty());
    EXPECT_EQ(on.state.ComboLand.Text, kStateChooserText);
    database.Exec("DROP TABLE Land;");
    LoadStateList(on.state);
    EXPECT_EQ(on.state.ComboLand.Text, kStateChooserText);
}

TEST(LoadStateList, StopsAtARowThatCantBeRead) {
    FixtureDatabase database;
    // The NULL name in the second row ends the read. Only Bayern is kept, and a partial read does
    // not switch the chooser to its filled text.
    database.Exec("INSERT INTO Land VALUES ('Bayern', 2), (NULL, 7), ('Hessen', 7);");
    StateOn on(database);
    LoadStateList(on.state);
    ASSERT_EQ(on.state.ComboLand.Entries.size(), 1u);
    EXPECT_EQ(on.state.ComboLand.Text, kStateChooserText);
}

TEST(LoadStateList, ChosenEntryRunsTheStateView) {
    FixtureDatabase database;
    database.Exec(
        "INSERT INTO Land VALUES ('Hessen', 7);"
        "INSERT INTO Objects (Name, Land, Typ, Koord1, Koord2) VALUES ('Mast', 7, 1, 51, 10);");
    StateOn on(database);
    LoadStateList(on.state);
    // The chosen entry's TypNr selects the objects. Mast is the only marker, at index 1.
    DrawStateObjects(on.state, on.state.ComboLand.Entries.at(0).TypNr);
    EXPECT_EQ(MarkerCount(on.state.MarkerPool), 1);
    EXPECT_EQ(on.state.MarkerPool.At(1).ToolTip, "Mast");
}

// This tells an empty place apart from a value that is not a string, so a failed expectation shows
// which case it was.
std::string CaptionText(const MenuCaption& caption) {
    if (!caption) {
        return "<nothing>";
    }
    const auto* text = std::get_if<std::string>(&*caption);
    return text ? *text : "<not a text>";
}

TEST(LoadMenuCaptions, TextsOfTheChosenLanguageAtTheirPlaces) {
    FixtureDatabase database;
    // Places are read from text or numbers. '12a' gives 12, 'x' gives 0 and '14.6' gives 15. Var
    // must match exactly.
    database.Exec(
        "INSERT INTO Menu VALUES ('mnu_Menu', '9', 'Vergrößern', 'Zoom In');"
        "INSERT INTO Menu VALUES ('mnu_Menu', 3, 'Ende', 'End');"
        "INSERT INTO Menu VALUES ('mnu_Menu', '3', 'Beenden', 'Quit');"  // the later row wins
        "INSERT INTO Menu VALUES ('MNU_MENU', '4', 'x', 'x');"           // other Var: passed over
        "INSERT INTO Menu VALUES ('mnu_Menu', '12a', 'Gitter', 'Grid');"
        "INSERT INTO Menu VALUES ('mnu_Menu', 'x', 'Null', 'Zero');"  // no number: place 0
        "INSERT INTO Menu VALUES ('mnu_Menu', '14.6', 'Städte', 'Cities');");
    StateOn on(database);
    on.state.Language = Language::English;
    LoadMenuCaptions(on.state);
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[9]), "Zoom In");
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[3]), "Quit");
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[4]), "<nothing>");
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[12]), "Grid");
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[0]), "Zero");
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[15]), "Cities");
    on.state.Language = Language::German;
    LoadMenuCaptions(on.state);
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[9]), "Vergrößern");
}

// Index 21 is past the last place, so reading stops there and the row for place 2 is never
// reached.
TEST(LoadMenuCaptions, StopsAtANullOrOutOfRangeIndex) {
    FixtureDatabase database;
    database.Exec(
        "INSERT INTO Menu VALUES ('mnu_Menu', '1', 'Programm', 'Program');"
        "INSERT INTO Menu VALUES ('mnu_Menu', '21', 'x', 'x');"
        "INSERT INTO Menu VALUES ('mnu_Menu', '2', 'Land', 'State');");
    StateOn on(database);
    LoadMenuCaptions(on.state);
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[1]), "Program");
    EXPECT_EQ(CaptionText(on.state.MenuCaptions[2]), "<nothing>");
}

// A NULL text is kept as a null value, which is different from a place with no caption at all.
TEST(LoadMenuCaptions, NullTextIsKeptAsNull) {
    FixtureDatabase database;
    database.Exec("INSERT INTO Menu VALUES ('mnu_Menu', '5', NULL, NULL);");
    StateOn on(database);
    LoadMenuCaptions(on.state);
    ASSERT_TRUE(on.state.MenuCaptions[5].has_value());
    EXPECT_TRUE(IsNull(*on.state.MenuCaptions[5]));
}

// The captions the window falls back on are the package's table Menu's,
// place by place, in both languages; no place beyond 1 to 20 has one.
TEST(BuiltInMenuCaption, IsThePackagesMenuText) {
    // Places 1 to 20 are checked against the built-in captions in both languages. Places 0 and 21
    // have no built-in caption.
    testing::PackageDatabase package;
    for (const Language language : {Language::German, Language::English}) {
        ViewerState state;
        package.OpenState(state);
        state.Language = language;
        LoadMenuCaptions(state);
        for (std::size_t place = 1; place <= 20; ++place) {
            EXPECT_EQ(MenuCaptionText(state.MenuCaptions[place], ","),
                      std::string(BuiltInMenuCaption(place, language)))
                << place;
        }
        EXPECT_EQ(BuiltInMenuCaption(0, language), "");
        EXPECT_EQ(BuiltInMenuCaption(21, language), "");
    }
}

TEST(MenuCaptionText, EmptyPlaceGivesEmptyTextNullGivesNothing) {
    EXPECT_EQ(MenuCaptionText(std::nullopt, ","), std::string());
    EXPECT_EQ(MenuCaptionText(FieldValue(std::string("Info")), ","), std::string("Info"));
    // Numbers use the given decimal separator, so 2.5 with "," gives "2,5". An empty place gives
    // empty text, and a null value gives no text.
    EXPECT_EQ(MenuCaptionText(FieldValue(2.5), ","), std::string("2,5"));
    EXPECT_EQ(MenuCaptionText(FieldValue(), ","), std::nullopt);
}

// With no database opened, the load leaves all places empty.
TEST(LoadMenuCaptions, NoDatabaseLeavesEveryPlaceEmpty) {
    ViewerState state;
    LoadMenuCaptions(state);
    for (const MenuCaption& caption : state.MenuCaptions) {
        EXPECT_FALSE(caption.has_value());
    }
}

// The package's own states are offered, and choosing each shows every one
// of its objects.
TEST(StateView, EveryStateOfThePackageIsOfferedAndShowsItsObjects) {
    // The pool is not cleared between states, so each state's share is the count added by its own
    // draw. The per-state counts must add up to every object in the table.
    testing::PackageDatabase package;
    ViewerState state;
    package.OpenState(state);
    LoadStateList(state);
    ASSERT_TRUE(StateViewOffered(state));
    ASSERT_EQ(state.ComboLand.Entries.size(), 16u);
    EXPECT_EQ(state.ComboLand.Entries.front().Name, "Baden-Württemberg");
    int shown = 0;
    for (const StateEntry& entry : state.ComboLand.Entries) {
        const int before = MarkerCount(state.MarkerPool);
        DrawStateObjects(state, entry.TypNr);
        const int added = MarkerCount(state.MarkerPool) - before;
        EXPECT_EQ(added,
                  QueryNumber(state.ObjectDatabase, "SELECT COUNT(*) FROM Objects WHERE Land=" +
                                                        std::to_string(entry.TypNr)))
            << entry.Name;
        EXPECT_GT(added, 0) << entry.Name;
        shown += added;
    }
    EXPECT_EQ(shown, QueryNumber(state.ObjectDatabase, "SELECT COUNT(*) FROM Objects"));
}

}  // namespace
}  // namespace quorvel::viewer
