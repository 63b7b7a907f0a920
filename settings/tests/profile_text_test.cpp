/*
 * Pins down, case by case, how INI text held in memory is read, listed, written and pruned by the
 * profile text functions. Every lookup passes the same default and a 255-byte buffer, so a missing
 * entry and a cut value both show in the expected string. Each write case first checks that
 * IsWritableEntry accepts its input. It then reads its own result back and compares it with how
 * the value reads from a plain one-line entry, so writing and reading must agree. The entry
 * listings are held to the single reads, so a line number reported for an entry is the line a read
 * takes its value from.
 */
#include "settings/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/ascii_case.h"

namespace quorvel::settings {
namespace {

// With 255 bytes a returned value holds at most 254 characters, as LookUpLength shows.
constexpr std::size_t kBuffer = 255;

// The NUL cases build their views with explicit lengths, so the NUL byte and the bytes after it
// stay in the text.
struct LookUpCase {
    std::string_view name;
    std::string_view text;
    std::string_view section;
    std::string_view key;
    std::string_view expected;
};

// gtest finds this overload when it prints a parameter, so a failing case is shown by its name
// rather than by raw bytes.
void PrintTo(const LookUpCase& c, std::ostream* os) {
    *os << c.name;
}

class LookUp : public testing::TestWithParam<LookUpCase> {};

// The cases below fix these rules: only ASCII letters match without regard to case, spaces and
// tabs around names and values are trimmed, and one outer pair of matching quotes comes off. The
// first section and the first entry of a name win. A NUL ends a name or a value but not a line,
// and a byte-order mark is read as text that belongs to the first line.
TEST_P(LookUp, GivesWhatThePlatformGives) {
    const auto& c = GetParam();
    EXPECT_EQ(LookUpProfileValue(c.text, c.section, c.key, "default", kBuffer), c.expected);
}

// The default "default" marks a missing entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookUp,
    testing::Values(
        LookUpCase{"Plain", "[CONFIG]\r\nBW=1\r\n", "CONFIG", "BW", "1"},
        LookUpCase{"EmptyText", "", "CONFIG", "BW", "default"},
        LookUpCase{"MissingSection", "[PATH]\r\nBW=1\r\n", "CONFIG", "BW", "default"},
        LookUpCase{"MissingKey", "[CONFIG]\r\nBY=1\r\n", "CONFIG", "BW", "default"},
        LookUpCase{"EmptyValue", "[CONFIG]\r\nBW=\r\n", "CONFIG", "BW", ""},
        LookUpCase{"LineWithoutEqualsReadsAsMissing", "[CONFIG]\r\nBW\r\n", "CONFIG", "BW",
                   "default"},
        LookUpCase{"CaseOfSectionAndKey", "[config]\r\nbw=1\r\n", "Config", "Bw", "1"},
        LookUpCase{"OtherLettersOnlyInTheirOwnCase", "[\xC4]\r\n\xE9=1\r\n", "\xE4", "\xC9",
                   "default"},
        LookUpCase{"OtherLettersInTheirOwnCase", "[\xC4]\r\n\xE9=1\r\n", "\xC4", "\xE9", "1"},
        LookUpCase{"NoCaseAbove0x80", "[s]\r\n\x9A\xFF=1\r\n", "s", "\x8A\x9F", "default"},
        LookUpCase{"LfAndLoneCr", "[a]\nx=1\r[b]\ry=2", "b", "y", "2"},
        LookUpCase{"NoFinalLineEnd", "[CONFIG]\r\nBW=1", "CONFIG", "BW", "1"},
        LookUpCase{"WhiteSpaceAroundEverything", " \t[ CONFIG ] \r\n \t BW \t= \t1 \x1a\r\n",
                   "CONFIG", "BW", "1"},
        LookUpCase{"RequestedNamesAreTrimmed", "[CONFIG]\r\nBW=1\r\n", " CONFIG\t", "\tBW ", "1"},
        LookUpCase{"NoBreakSpaceIsNoWhiteSpace", "[s]\r\n\xA0k=1\r\n", "s", "k", "default"},
        LookUpCase{"InnerWhiteSpaceStays", "[s]\r\nk=a  b\r\n", "s", "k", "a  b"},
        LookUpCase{"DoubleQuotes", "[s]\r\nk= \"a b \" \r\n", "s", "k", "a b "},
        LookUpCase{"SingleQuotes", "[s]\r\nk='a'\r\n", "s", "k", "a"},
        LookUpCase{"EmptyQuotes", "[s]\r\nk=\"\"\r\n", "s", "k", ""},
        LookUpCase{"OneQuoteAlone", "[s]\r\nk=\"\r\n", "s", "k", "\""},
        LookUpCase{"MismatchedQuotes", "[s]\r\nk='a\"\r\n", "s", "k", "'a\""},
        LookUpCase{"OnlyTheOuterPair", "[s]\r\nk=\"a\"b\"\r\n", "s", "k", "a\"b"},
        LookUpCase{"EqualsInValue", "[s]\r\nk=1=2\r\n", "s", "k", "1=2"},
        LookUpCase{"SemicolonIsNoComment", "[s]\r\n;k=1\r\n", "s", ";k", "1"},
        LookUpCase{"HashIsNoComment", "[s]\r\n#k=1\r\n", "s", "#k", "1"},
        LookUpCase{"FirstSectionWins", "[s]\r\na=1\r\n[S]\r\na=2\r\nb=3\r\n", "s", "b", "default"},
        LookUpCase{"FirstEntryWins", "[s]\r\na=1\r\nA=2\r\n", "s", "a", "1"},
        LookUpCase{"EntriesBeforeAnySection", "a=1\r\n[s]\r\n", "", "a", "1"},
        LookUpCase{"EmptyBracketsAreNotTheTop", "[]\r\nc=2\r\n", "", "c", "default"},
        LookUpCase{"EmptyKey", "[s]\r\n=v\r\n", "s", "", "v"},
        LookUpCase{"LastClosingBracketEndsTheName", "[s]x]\r\nk=1\r\n", "s]x", "k", "1"},
        LookUpCase{"TextAfterTheBracketIsIgnored", "[s] junk\r\nk=1\r\n", "s", "k", "1"},
        LookUpCase{"NoClosingBracketMeansAnEntry", "[s\r\nk=1\r\n", "", "k", "1"},
        LookUpCase{"ByteOrderMarkIsText", "\xEF\xBB\xBF[s]\r\nk=1\r\n", "s", "k", "default"},
        LookUpCase{"ByteOrderMarkOnItsOwnLine", "\xEF\xBB\xBF\r\n[s]\r\nk=1\r\n", "s", "k", "1"},
        LookUpCase{"ValueEndsAtNul", std::string_view("[s]\r\nk=1\0002\r\n", 12), "s", "k", "1"},
        LookUpCase{"NulIsNoLineEnd", std::string_view("[s]\r\nk=1\0[t]\r\nj=2\r\n", 19), "t", "j",
                   "default"},
        LookUpCase{"NameEndsAtNul", std::string_view("[s]\r\nk\0x=1\r\n", 12), "s", "k", "1"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LookUpLength, AValueFillsAtMostTheBufferLessOne) {
    const std::string value(300, 'x');
    const std::string text = "[s]\r\nk=" + value + "\r\n";
    // 300 bytes of value with a 255-byte buffer leave the first 254.
    EXPECT_EQ(LookUpProfileValue(text, "s", "k", "", kBuffer), value.substr(0, 254));
    // The quoted value is 256 bytes after the '=', yet 254 q come back. The quotes therefore come
    // off before the cut: cutting first would keep the opening quote and only 253 q.
    EXPECT_EQ(
        LookUpProfileValue("[s]\r\nk=\"" + std::string(254, 'q') + "\"", "s", "k", "", kBuffer),
        std::string(254, 'q'));
    // The default is cut to 254 bytes in the same way.
    EXPECT_EQ(LookUpProfileValue("", "s", "k", value, kBuffer), value.substr(0, 254));
}

TEST(LookUpDefault, LosesItsTrailingSpacesButNotItsFirstCharacter) {
    EXPECT_EQ(LookUpProfileValue("", "s", "k", "de  ", kBuffer), "de");
    EXPECT_EQ(LookUpProfileValue("", "s", "k", "  de", kBuffer), "  de");
    // Trailing spaces go, but the first character stays even when it is a space, so three spaces
    // leave one.
    EXPECT_EQ(LookUpProfileValue("", "s", "k", "   ", kBuffer), " ");
    EXPECT_EQ(LookUpProfileValue("", "s", "k", "", kBuffer), "");
}

// The text and expected fields own their strings, so a case can be built by concatenation, as the
// 100000-byte line is.
struct WriteCase {
    std::string_view name;
    std::string text;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class Write : public testing::TestWithParam<WriteCase> {};

TEST_P(Write, ChangesOnlyWhatItMust) {
    const auto& c = GetParam();
    // WithProfileValue is given only entries that IsWritableEntry accepts.
    ASSERT_TRUE(IsWritableEntry(c.section, c.key, c.value));
    const std::string written = WithProfileValue(c.text, c.section, c.key, c.value);
    EXPECT_EQ(written, c.expected);
    // The expected read is that of a one-line entry rather than the raw value: "  v  " is stored
    // as "v  " and reads as "v".
    EXPECT_EQ(LookUpProfileValue(written, c.section, c.key, "default", kBuffer),
              LookUpProfileValue("[s]\r\nk=" + std::string(c.value), "s", "k", "", kBuffer));
}

// A replaced line keeps the key's spelling and its own line end but loses its padding and anything
// after the value. New lines end in CRLF. A new key goes after the section's last non-blank line,
// so a ';' line counts and blank lines stay below it. A byte-order mark hides the first header, so
// a write to that section appends a new header.
INSTANTIATE_TEST_SUITE_P(
    Cases, Write,
    testing::Values(
        WriteCase{"EmptyText", "", "CONFIG", "BW", "1", "[CONFIG]\r\nBW=1\r\n"},
        WriteCase{"NewSectionAtTheEnd", "[PATH]\r\nVD1=C:\\\r\n", "CONFIG", "BW", "1",
                  "[PATH]\r\nVD1=C:\\\r\n[CONFIG]\r\nBW=1\r\n"},
        WriteCase{"NewSectionAfterAnUnendedLine", "[PATH]\nVD1=x", "CONFIG", "BW", "1",
                  "[PATH]\nVD1=x\r\n[CONFIG]\r\nBW=1\r\n"},
        WriteCase{"ReplacedInPlaceWhateverTheCase", "[config]\r\nbw=1\r\nBY=1\r\n", "CONFIG", "BW",
                  "0", "[config]\r\nbw=0\r\nBY=1\r\n"},
        WriteCase{"ReplacedLineLosesItsWhiteSpaceAndKeepsItsEnd", "[s]\n  k = 1 ;x \nj = 2 \n", "s",
                  "k", "2", "[s]\nk=2\nj = 2 \n"},
        WriteCase{"LineWithoutEqualsGetsTheValue", "[s]\r\nk\r\n", "s", "K", "1", "[s]\r\nk=1\r\n"},
        WriteCase{"SameValueChangesNothing", "[s]\n k = 1 \n", "s", "k", "1", "[s]\n k = 1 \n"},
        WriteCase{"SameValueInQuotesIsAnotherValue", "[s]\r\nk=\"1\"\r\n", "s", "k", "1",
                  "[s]\r\nk=1\r\n"},
        WriteCase{"NewKeyAfterTheLastEntryBeforeBlankLines",
                  "[a]\r\nx=1\r\n;note\r\n\r\n\r\n[b]\r\ny=2\r\n", "a", "z", "3",
                  "[a]\r\nx=1\r\n;note\r\nz=3\r\n\r\n\r\n[b]\r\ny=2\r\n"},
        WriteCase{"NewKeyInAnEmptySection", "[a]\n[b]\n", "a", "z", "3", "[a]\nz=3\r\n[b]\n"},
        WriteCase{"NewKeyAfterAnUnendedHeader", "[a]", "a", "z", "3", "[a]\r\nz=3\r\n"},
        WriteCase{"FirstOfTwoSections", "[s]\r\na=1\r\n[s]\r\nb=2\r\n", "S", "b", "3",
                  "[s]\r\na=1\r\nb=3\r\n[s]\r\nb=2\r\n"},
        WriteCase{"FirstOfTwoEntries", "[s]\r\nb=1\r\nb=2\r\n", "s", "b", "3",
                  "[s]\r\nb=3\r\nb=2\r\n"},
        WriteCase{"TopSectionAtTheStart", "[s]\r\n", "", "k", "v", "k=v\r\n[s]\r\n"},
        WriteCase{"TopSectionAfterItsEntries", "x=1\r\n\r\n[s]\r\n", "", "k", "v",
                  "x=1\r\nk=v\r\n\r\n[s]\r\n"},
        WriteCase{"BytesBeforeTheFirstSectionStay", "\xEF\xBB\xBF[s]\r\nk=1\r\n", "s", "k", "2",
                  "\xEF\xBB\xBF[s]\r\nk=1\r\n[s]\r\nk=2\r\n"},
        WriteCase{"ValueLosesLeadingWhiteSpace", "[s]\r\n", "s", "k", "  v  ", "[s]\r\nk=v  \r\n"},
        WriteCase{"NewNamesLoseLeadingWhiteSpace", "", " s ", " k ", "v", "[s ]\r\nk =v\r\n"},
        WriteCase{"BracketInSectionName", "", "s]x", "k", "v", "[s]x]\r\nk=v\r\n"},
        WriteCase{"LongLinesStayWhole", "[s]\r\nk=1\r\n" + std::string(100000, 'y') + "\r\n", "s",
                  "k", "2", "[s]\r\nk=2\r\n" + std::string(100000, 'y') + "\r\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The line a message names must be the one the read took its value from:
// past blank lines, each kind of line end, a later duplicate and an entry
// without '=' that reads as missing.
TEST(Entries, AreNumberedByTheLinesTheReadsTakeTheirValuesFrom) {
    // An empty line means the read finds nothing.
    struct Case {
        std::string_view text;
        std::string_view section;
        std::string_view key;
        std::optional<std::size_t> line;
    };
    const Case cases[] = {
        {"[s]\r\nk=1\r\n", "s", "k", 2},
        {"\r\n\n[S]\r\r\nK = 1\n", "s", "k", 5},
        {"[s]\nk=1\nk=2\n[s]\nk=3\n", "s", "k", 2},
        {"[t]\nk=1\n[s]\nj=1\nk=2", "s", "k", 5},
        {"[s]\nk\nk=1\n", "s", "k", std::nullopt},
        {"[s]\nj=1\n", "s", "k", std::nullopt},
        {"k=1\n[s]\n", "s", "k", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        std::optional<std::size_t> line;
        for (const ProfileEntry& entry : ProfileEntries(c.text, c.section)) {
            // Only the first entry of the name is taken, as a read does. An entry with no '=' has
            // no Value, so it yields no line and also hides a later k=1.
            if (base::SameIgnoringCase(entry.Key, c.key)) {  // the first of the name
                line = entry.Value ? std::optional(entry.Line) : std::nullopt;
                break;
            }
        }
        EXPECT_EQ(line, c.line);
    }
}

// The entries in one pass read as the reads one by one do: the first of a
// name, quotes off, an entry without '=' as missing, the line counted.
TEST(Entries, ReadAsEachReadDoes) {
    const std::string_view text = "[t]\r\na=0\r\n[S]\r\n\r\nK = 'v'\nk=2\nnone\nq=\"x\r[s]\nz=9\n";
    const std::vector<ProfileEntry> entries = ProfileEntries(text, " s ");
    // Only the first section of the name is listed, so z=9 is not counted.
    ASSERT_EQ(entries.size(), 4u);
    const struct {
        const char* key;
        std::optional<std::string> value;
        std::size_t line;
    } expected[] = {{"K", "v", 5}, {"k", "2", 6}, {"none", std::nullopt, 7}, {"q", "\"x", 8}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Key, expected[i].key);
        EXPECT_EQ(entries[i].Value, expected[i].value) << expected[i].key;
        EXPECT_EQ(entries[i].Line, expected[i].line) << expected[i].key;
        // Each listed entry is also read singly. "none" has no value, so that read returns the
        // default "-".
        const std::string read = LookUpProfileValue(text, "s", entries[i].Key, "-", kBuffer);
        if (i != 1) {  // the second k is hidden behind the first
            EXPECT_EQ(read, expected[i].value.value_or("-")) << expected[i].key;
        }
    }
    // A section that isn't in the text yields no entries.
    EXPECT_TRUE(ProfileEntries(text, "missing").empty());
}

TEST(WritableEntry, RefusesWhatWouldBreakTheFile) {
    struct Case {
        std::string_view section;
        std::string_view key;
        std::string_view value;
        bool writable;
    };
    // Brackets, spaces and parentheses inside a value, an empty key and a ']' inside a section
    // name are accepted. Any CR, LF or NUL, an '=' in a key, and a key that would read as a header
    // once its leading space is trimmed are refused.
    const Case cases[] = {
        {"CONFIG", "BW", "1", true},
        {"PATH", "VD1", "C:\\Program Files (x86)\\Valdora [1]\\", true},
        {"s", "", "v", true},
        {"s]x", "k", "v", true},
        {"s", "k", "a\r\n[evil]\r\nx=1", false},
        {"s", "k", "a\nb", false},
        {"s", "k", "a\rb", false},
        {"s\n", "k", "v", false},
        {"s", "k\r", "v", false},
        {"s", "k=x", "v", false},
        {"s", "[x]", "v", false},
        {"s", " [x", "v", false},
        {"s", "k", std::string_view("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        // PrintToString escapes control bytes, so a failing case with CR, LF or NUL shows
        // readably.
        EXPECT_EQ(IsWritableEntry(c.section, c.key, c.value), c.writable)
            << testing::PrintToString(std::string(c.section)) << " "
            << testing::PrintToString(std::string(c.key)) << " "
            << testing::PrintToString(std::string(c.value));
    }
}

}  // namespace
}  // namespace quorvel::settings

namespace quorvel::settings {
namespace {

struct KeysCase {
    std::string_view name;
    std::string_view text;
    std::string_view section;
    std::vector<std::string> expected;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

class Keys : public testing::TestWithParam<KeysCase> {};

// The asked section is matched without regard to case but isn't trimmed, which differs from the
// reads.
TEST_P(Keys, ListsTheEntriesOfTheFirstSectionOfThatName) {
    const auto& c = GetParam();
    EXPECT_EQ(ProfileKeys(c.text, c.section), c.expected);
}

// Unlike the reads, a line starting with ';' is a comment here, while '#' is not. Entries with no
// '=' or with an empty name are left out. Duplicates in the first section stay in both spellings,
// a later section of the same name isn't added, and a key ends at a NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    testing::Values(
        KeysCase{"InFileOrder",
                 "[Sets]\r\nNorth=SH\r\nAll=BW\r\n[PATH]\r\nVD1=x\r\n",
                 "sets",
                 {"North", "All"}},
        KeysCase{"MissingSection", "[PATH]\r\nVD1=x\r\n", "Sets", {}},
        KeysCase{"TheAskedNameIsNotTrimmed", "[s]\r\nk=1\r\n", " s ", {}},
        KeysCase{"EmptySection", "[Sets]\r\n\r\n[PATH]\r\nVD1=x\r\n", "Sets", {}},
        KeysCase{"NamesTrimmedAsTheyRead", "[s]\r\n  a b \t= 1\r\n", "s", {"a b"}},
        KeysCase{"OnlyEntriesWithAnEquals", "[s]\r\nflag\r\nk=\r\n", "s", {"k"}},
        KeysCase{"SemicolonsAreCommentsHere", "[s]\r\n;k=1\r\n; j=2\r\n#i=3\r\n", "s", {"#i"}},
        KeysCase{"NamelessEntriesDoNot", "[s]\r\n=v\r\n k=1\r\n", "s", {"k"}},
        KeysCase{"DuplicatesStay", "[s]\r\na=1\r\nA=2\r\n[S]\r\nb=3\r\n", "s", {"a", "A"}},
        KeysCase{"BeforeTheFirstSection", "x=1\r\n[s]\r\ny=2\r\n", "", {"x"}},
        KeysCase{"UpToNul", std::string_view("[s]\r\nk\0x=1\r\n", 11), "s", {"k"}}));

struct DeleteCase {
    std::string_view name;
    std::string_view text;
    std::string_view section;
    std::string_view key;
    std::string_view expected;
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class Delete : public testing::TestWithParam<DeleteCase> {};

// Only the first matching line of the first section of that name is removed. If the removed line
// has no end, the line before keeps its own.
TEST_P(Delete, RemovesOneLineAndKeepsEveryOtherByte) {
    const auto& c = GetParam();
    EXPECT_EQ(WithoutProfileEntry(c.text, c.section, c.key), c.expected);
}

// An entry with no '=' can be deleted even though it reads as missing. A missing key, a missing
// section or empty text comes back unchanged, and a header stays even when its section is left
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Delete,
    testing::Values(
        DeleteCase{"Middle", "[s]\r\na=1\r\nb=2\r\nc=3\r\n", "s", "B", "[s]\r\na=1\r\nc=3\r\n"},
        DeleteCase{"LastWithoutLineEnd", "[s]\r\na=1\r\nb=2", "s", "b", "[s]\r\na=1\r\n"},
        DeleteCase{"HeaderStays", "[s]\r\na=1\r\n[t]\r\n", "s", "a", "[s]\r\n[t]\r\n"},
        DeleteCase{"OnlyTheFirstOfTwo", "[s]\nk=1\nk=2\n", "s", "k", "[s]\nk=2\n"},
        DeleteCase{"EntryWithoutValue", "[s]\r\nflag\r\n", "s", "flag", "[s]\r\n"},
        DeleteCase{"MissingKey", "[s]\r\na=1\r\n", "s", "b", "[s]\r\na=1\r\n"},
        DeleteCase{"MissingSection", "[s]\r\na=1\r\n", "t", "a", "[s]\r\na=1\r\n"},
        DeleteCase{"OtherSectionUntouched", "[s]\r\na=1\r\n[t]\r\na=2\r\n", "t", "a",
                   "[s]\r\na=1\r\n[t]\r\n"},
        DeleteCase{"ALaterSectionOfTheSameName", "[s]\r\na=1\r\n[t]\r\n[S]\r\nb=2\r\n", "s", "b",
                   "[s]\r\na=1\r\n[t]\r\n[S]\r\n"},
        DeleteCase{"EmptyText", "", "s", "a", ""}));

}  // namespace
}  // namespace quorvel::settings
