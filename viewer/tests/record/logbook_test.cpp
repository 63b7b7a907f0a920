// The logbook: its lines read back exactly, renames and deletions kept
// across opens, a cut last line cut back once, another format refused.

#include "viewer/core/record/logbook.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::viewer::record {
namespace {

// Checks the logbook's text lines and the Logbook built on them. RecordLine writes a flight, a
// rename or a deletion as one newline-ended line, and ParseRecordLine reads it back without that
// newline and refuses malformed text. Logbook::Open reads such a file, and Add, Rename and Delete
// append lines to it, so a later open sees the same flights. Flight makes a fixed LoggedFlight
// under a given id, ExpectSame compares every field exactly, and LogbookTest opens logbook.txt in
// a fresh temporary folder.
LoggedFlight Flight(const std::string& id) {
    LoggedFlight flight;
    flight.Id = id;
    flight.TakeoffUtcMilliseconds = 1797283195500;
    flight.EndUtcMilliseconds = 1797286795000;
    flight.From = {{53.6304, 9.9882}, "Hamburg", "EDDH"};
    flight.To = {{50.0333, 8.5706}, "Frankfurt Main", "EDDF"};
    flight.DistanceMetres = 412345.678;
    flight.HighestMetres = 3048.0;
    return flight;
}

// Doubles are compared with ==, not within a tolerance, because a line must give back the very
// value written, as 1.0 / 3 and 0.1 + 0.2 show.
void ExpectSame(const LoggedFlight& got, const LoggedFlight& want) {
    EXPECT_EQ(got.Id, want.Id);
    EXPECT_EQ(got.Name, want.Name);
    EXPECT_EQ(got.TakeoffUtcMilliseconds, want.TakeoffUtcMilliseconds);
    EXPECT_EQ(got.EndUtcMilliseconds, want.EndUtcMilliseconds);
    EXPECT_EQ(got.Ending, want.Ending);
    for (const auto& [g, w] : {std::pair(got.From, want.From), std::pair(got.To, want.To)}) {
        EXPECT_EQ(g.Position.Latitude, w.Position.Latitude);
        EXPECT_EQ(g.Position.Longitude, w.Position.Longitude);
        EXPECT_EQ(g.Name, w.Name);
        EXPECT_EQ(g.Identifier, w.Identifier);
    }
    EXPECT_EQ(got.DistanceMetres, want.DistanceMetres);
    EXPECT_EQ(got.HighestMetres, want.HighestMetres);
}

TEST(LogbookLines, ReadBackExactlyWhatWasWritten) {
    LoggedFlight plain = Flight("track-20261214-211955");
    LoggedFlight awkward = Flight("track-20261214-211955-2");
    // A tab, a backslash, CR LF and non-ASCII letters in a name must be escaped so that the line
    // stays one line and the name reads back unchanged.
    awkward.Name = "Rundflug\tmit \\ und\r\nZeilen – über Föhr";
    awkward.From = {{-33.9461, 151.1772}, "", ""};
    // 0.1 + 0.2 differs from 0.3 in its last bits. The identifier ends in a backslash, which must
    // not swallow the separator after it.
    awkward.To = {{0.1 + 0.2, -0.0}, "Ort; \"mit\" Zeichen", "X\\"};
    awkward.Ending = FlightEnding::WithoutLanding;
    awkward.HighestMetres.reset();
    awkward.DistanceMetres = 1.0 / 3;
    for (const LoggedFlight& flight : {plain, awkward}) {
        const std::string line = RecordLine(flight);
        ASSERT_EQ(line.back(), '\n');
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line, whatever the name holds";
        const auto read = ParseRecordLine(std::string_view(line).substr(0, line.size() - 1));
        ASSERT_TRUE(read && std::holds_alternative<LoggedFlight>(*read)) << line;
        ExpectSame(std::get<LoggedFlight>(*read), flight);
    }
    // In the line, a backslash followed by t is read back as a tab. A rename line holds N, the id
    // and the escaped new name.
    const auto renamed = ParseRecordLine("N\tid\tneu\\tname");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(std::get<Renamed>(*renamed).Name, "neu\tname");
    const auto deleted = ParseRecordLine("D\tid\t1234");
    ASSERT_TRUE(deleted);
    EXPECT_EQ(std::get<Deleted>(*deleted).Id, "id");
    EXPECT_EQ(std::get<Deleted>(*deleted).LineAt, 1234u);
}

TEST(LogbookLines, RefuseWhatIsNotALine) {
    const std::string good = RecordLine(Flight("a"));
    const std::string cut = good.substr(0, good.size() - 10);
    // Each must be refused: an unknown kind X, D or N lines with a field missing or one too many,
    // a name ending in a lone backslash, the unknown escape \x, a flight line cut 10 bytes short,
    // and a flight line whose L field is replaced by Q.
    for (const std::string& line :
         {std::string(""), std::string("X\tid"), std::string("D"), std::string("D\t"),
          std::string("D\tid"), std::string("D\tid\textra"), std::string("D\tid\t12\t3"),
          std::string("N\tid"), std::string("N\tid\tbad\\"), std::string("N\tid\tbad\\x"), cut,
          good.substr(0, good.find("\tL\t")) + "\tQ" +
              good.substr(good.find("\tL\t") + 2, good.size() - good.find("\tL\t") - 3)}) {
        EXPECT_FALSE(ParseRecordLine(line)) << line;
    }
}

class LogbookTest : public ::testing::Test {
  protected:
    Logbook OpenIt() {
        auto logbook = Logbook::Open(file);
        EXPECT_TRUE(logbook);
        return std::move(logbook.value());
    }

    testkit::TempFolder folder;
    std::string file = folder.File("logbook.txt");
};

TEST_F(LogbookTest, KeepsFlightsRenamesAndDeletionsAcrossOpens) {
    {
        // The logbook closes at the end of this block. Inside it, a repeated id is refused, a
        // deleted id can't be renamed and an unknown id can't be deleted. Of the two renames of c,
        // the later one is the name seen after reopening.
        Logbook logbook = OpenIt();
        EXPECT_TRUE(logbook.Flights().empty());
        for (const char* id : {"a", "b", "c", "d"}) {
            ASSERT_TRUE(logbook.Add(Flight(id)));
        }
        EXPECT_FALSE(logbook.Add(Flight("b"))) << "an id is added once";
        EXPECT_TRUE(logbook.Rename("c", "Platzrunde"));
        EXPECT_TRUE(logbook.Delete("b"));
        EXPECT_FALSE(logbook.Rename("b", "gone")) << "a deleted flight isn't renamed";
        EXPECT_FALSE(logbook.Delete("x"));
        EXPECT_TRUE(logbook.Rename("c", "Platzrunde EDFE"));
    }
    // These are the bytes after the first session, kept to show that opening writes nothing and
    // that Delete only appends.
    const std::string before = *testkit::ReadBytes(file);
    Logbook logbook = OpenIt();
    ASSERT_EQ(logbook.Flights().size(), 3u);
    EXPECT_EQ(logbook.Flights()[0].Id, "a");
    EXPECT_EQ(logbook.Flights()[1].Id, "c");
    EXPECT_EQ(logbook.Flights()[1].Name, "Platzrunde EDFE");
    EXPECT_EQ(logbook.Flights()[2].Id, "d");
    ASSERT_TRUE(logbook.Find("d"));
    ExpectSame(*logbook.Find("d"), Flight("d"));
    EXPECT_FALSE(logbook.Find("b"));
    EXPECT_TRUE(logbook.Knows("b")) << "deleted, yet known: never added again";
    EXPECT_FALSE(logbook.Add(Flight("b")));
    EXPECT_EQ(*testkit::ReadBytes(file), before) << "opening writes nothing";
    ASSERT_TRUE(logbook.Delete("a"));
    const std::string after = *testkit::ReadBytes(file);
    EXPECT_EQ(after.substr(0, before.size()), before) << "only ever appended to";
    // The new line is whatever follows before, minus its newline. Its LineAt is the byte offset
    // where a's flight line starts with F, a tab and a.
    const auto deletion =
        ParseRecordLine(after.substr(before.size(), after.size() - before.size() - 1));
    ASSERT_TRUE(deletion && std::holds_alternative<Deleted>(*deletion));
    EXPECT_EQ(after.substr(std::get<Deleted>(*deletion).LineAt, 3), "F\ta")
        << "the deletion names the place of the flight's line";
}

TEST_F(LogbookTest, ALastLineCutAtAnyByteIsCutBackOnceAndTheRestKept) {
    {
        Logbook logbook = OpenIt();
        ASSERT_TRUE(logbook.Add(Flight("a")));
        ASSERT_TRUE(logbook.Add(Flight("b")));
    }
    const std::string whole = *testkit::ReadBytes(file);
    // rfind starts at size() - 2 to skip the final newline, so it finds the newline ending the
    // line before; one past it is where the last line starts.
    const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
    // kept runs from 1 byte to the whole last line except its newline. Each cut is reported once
    // as CutBytes and not counted as unreadable. Since b stays unknown, b can be added again, and
    // a reopen then finds both flights with nothing cut.
    for (std::size_t kept = 1; kept < whole.size() - lastLine; ++kept) {
        testkit::WriteBytes(file, whole.substr(0, lastLine + kept));
        {
            Logbook logbook = OpenIt();
            ASSERT_EQ(logbook.Flights().size(), 1u) << kept;
            EXPECT_EQ(logbook.CutBytes(), kept);
            EXPECT_EQ(logbook.Unreadable(), 0u);
            ASSERT_TRUE(logbook.Add(Flight("b")));
        }
        Logbook again = OpenIt();
        EXPECT_EQ(again.CutBytes(), 0u) << "said once";
        EXPECT_EQ(again.Flights().size(), 2u);
    }
}

// A flight's line is read when it is asked for: one that can't be read
// gives nothing then; a line of no known kind is counted at opening.
TEST_F(LogbookTest, AnUnreadableLineIsSkipped) {
    // The X line and the empty line are of no known kind, which gives Unreadable 2. The broken F
    // line still counts as a flight, but Flight(0) gives nothing for it. The rename of a applies
    // to Flight(1), and Flights() leaves the broken line out.
    testkit::WriteBytes(file, std::string(kLogbookHeaderLine) + "F\tbroken\n" +
                                  RecordLine(Flight("a")) + "X\tsomething\n\n" +
                                  RecordLine(Renamed{"a", "Neu"}));
    Logbook logbook = OpenIt();
    EXPECT_EQ(logbook.Unreadable(), 2u);
    ASSERT_EQ(logbook.Count(), 2u);
    EXPECT_FALSE(logbook.Flight(0));
    ASSERT_TRUE(logbook.Flight(1));
    EXPECT_EQ(logbook.Flight(1)->Name, "Neu");
    ASSERT_EQ(logbook.Flights().size(), 1u);
    EXPECT_EQ(logbook.Flights()[0].Id, "a");
}

// A deletion names its flight's line by its place in the file; where that
// place holds another line (a file edited by hand), the id decides.
TEST_F(LogbookTest, ADeletionWhosePlaceIsWrongFindsItsFlightByItsId) {
    const std::string a = RecordLine(Flight("a"));
    const std::size_t atA = kLogbookHeaderLine.size();
    // The offsets tried are the header, the middle of a's line, exactly the start of b's line, and
    // far past the end. Even the offset pointing at b's line deletes a, not b.
    for (const std::uint64_t place : {std::uint64_t{0}, std::uint64_t{atA + 1},
                                      std::uint64_t{atA + a.size()}, std::uint64_t{1} << 40}) {
        testkit::WriteBytes(file, std::string(kLogbookHeaderLine) + a + RecordLine(Flight("b")) +
                                      RecordLine(Deleted{"a", place}));
        Logbook logbook = OpenIt();
        ASSERT_EQ(logbook.Count(), 1u) << place;
        EXPECT_EQ(logbook.Flight(0)->Id, "b") << place;
    }
}

// Ids as a user's hand might have written them: escapes in the id field.
TEST_F(LogbookTest, RenamesAndDeletionsFindTheirFlightWhateverItsIdHolds) {
    {
        Logbook logbook = OpenIt();
        // a\tb begins with a, and c\d holds a backslash. Deleting a\tb must leave a in place, and
        // Knows must match whole ids, so a\t is unknown.
        for (const char* id : {"a\tb", "a", "c\\d", "e"}) {
            ASSERT_TRUE(logbook.Add(Flight(id)));
        }
        ASSERT_TRUE(logbook.Delete("a\tb"));
        ASSERT_TRUE(logbook.Rename("c\\d", "umbenannt"));
        ASSERT_TRUE(logbook.Delete("e"));
    }
    Logbook logbook = OpenIt();
    const auto flights = logbook.Flights();
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].Id, "a");
    EXPECT_EQ(flights[1].Id, "c\\d");
    EXPECT_EQ(flights[1].Name, "umbenannt");
    EXPECT_TRUE(logbook.Knows("a\tb"));
    EXPECT_FALSE(logbook.Knows("a\t"));
}

TEST_F(LogbookTest, AFileOfAnotherFormatIsRefusedAndLeftAsItIs) {
    // These are a CSV header, logbook header lines with 2 or with extra text after 1, and QVTRACK.
    // Each gives OtherFormat, and the file keeps its bytes.
    for (const std::string other : {"Date,Name,From,To\r\n", "Quorvel logbook 2\n",
                                    "Quorvel logbook 1 and more\n", "QVTRACK"}) {
        testkit::WriteBytes(file, other);
        const auto logbook = Logbook::Open(file);
        ASSERT_FALSE(logbook) << other;
        EXPECT_EQ(logbook.error().code, LogbookError::OtherFormat);
        EXPECT_EQ(*testkit::ReadBytes(file), other);
    }
}

TEST_F(LogbookTest, AHeaderCutShortIsWrittenAnew) {
    // With only 7 bytes of the header, Open reports those 7 as cut and writes the whole header in
    // their place.
    testkit::WriteBytes(file, std::string(kLogbookHeaderLine.substr(0, 7)));
    Logbook logbook = OpenIt();
    EXPECT_EQ(logbook.CutBytes(), 7u);
    EXPECT_EQ(*testkit::ReadBytes(file), kLogbookHeaderLine);
}

}  // namespace
}  // namespace quorvel::viewer::record
