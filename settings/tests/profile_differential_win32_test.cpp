// The reader and writer of our own against kernel32's GetPrivateProfileStringA
// and WritePrivateProfileStringA (a key's value, a section's keys with a null
// key, an entry's removal with a null value): the same operations on the same starting
// files must read the same values and leave files of the same meaning, and
// byte for byte the same files where the platform's output is in its own
// regular form. Cases come from a table and from a seeded generator.
//
// Under Wine, kernel32 is Wine's. Where Wine is known to differ from
// Windows, our side follows Windows, and the cases at the end say so.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings/profile_encoding.h"
#include "settings/profile_store.h"
#include "settings/profile_text.h"
#include "settings/tests/utf16_file.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::settings {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

// The platform's side is the store's own kernel32 calls.
std::string PlatformRead(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& defaultValue) {
    return ReadProfileEntry(section, key, defaultValue, file);
}

bool PlatformWrite(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    return WriteProfileEntry(section, key, value, file).ok();
}

std::string OwnRead(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& defaultValue) {
    return LookUpProfileFileValue(ReadBytes(file).value_or(""), section, key, defaultValue,
                                  kReadBufferSize);
}

void OwnWrite(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
    const auto updated = WithProfileFileValue(ReadBytes(file).value_or(""), section, key, value);
    ASSERT_TRUE(updated.ok()) << updated.error().message;
    WriteBytes(file, updated.value());
}

std::vector<std::string> PlatformKeys(const std::string& file, const std::string& section) {
    return ReadProfileKeys(section, file);
}

std::vector<std::string> OwnKeys(const std::string& file, const std::string& section) {
    return ProfileFileKeys(ReadBytes(file).value_or(""), section);
}

bool PlatformDelete(const std::string& file, const std::string& section, const std::string& key) {
    return DeleteProfileEntry(section, key, file).ok();
}

void OwnDelete(const std::string& file, const std::string& section, const std::string& key) {
    const auto updated = WithoutProfileFileEntry(ReadBytes(file).value_or(""), section, key);
    ASSERT_TRUE(updated.ok()) << updated.error().message;
    if (ReadBytes(file) || !updated.value().empty()) {
        WriteBytes(file, updated.value());
    }
}

enum class Encoding { kAnsi, kUtf16Le, kUtf16Be };

// Windows-1252 text in a file of this encoding; UTF-16 with its mark, as
// Windows' editor saves "Unicode" text.
std::string Encoded(const std::string& text, Encoding encoding, bool mark = true) {
    if (encoding == Encoding::kAnsi) {
        return text;
    }
    const int size =
        MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    std::string bytes = mark ? (encoding == Encoding::kUtf16Le ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const wchar_t unit : wide) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>((unit >> 8) & 0xFF);
        bytes += encoding == Encoding::kUtf16Le ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

Encoding EncodingOf(const std::string& file) {
    if (file.starts_with("\xFF\xFE")) {
        return Encoding::kUtf16Le;
    }
    return file.starts_with("\xFE\xFF") ? Encoding::kUtf16Be : Encoding::kAnsi;
}

// What the platform makes of a text when it rewrites it: a write of an entry
// in a section that no case uses, to a fresh copy of the text.
class Regulariser {
  public:
    std::string Regular(const std::string& text) {
        const std::string copy = folder_.File("copy" + std::to_string(copies_++) + ".ini");
        WriteBytes(copy, text);
        EXPECT_TRUE(PlatformWrite(copy, "~", "~", "~"));
        return ReadBytes(copy).value_or("(unreadable)");
    }
    bool IsRegular(const std::string& text) {
        return Regular(text) == text + Encoded("[~]\r\n~=~\r\n", EncodingOf(text), false);
    }

  private:
    TempFolder folder_;
    int copies_ = 0;
};

struct Operation {
    enum class Kind { kRead, kWrite, kKeys, kDelete } kind = Kind::kRead;
    std::string section;
    std::string key;
    std::string text;  // the value of a write, the default of a read
    bool changes() const { return kind == Kind::kWrite || kind == Kind::kDelete; }
};

const char* Named(Operation::Kind kind) {
    switch (kind) {
        case Operation::Kind::kRead:
            return ": read ";
        case Operation::Kind::kWrite:
            return ": write ";
        case Operation::Kind::kKeys:
            return ": keys of ";
        case Operation::Kind::kDelete:
            break;
    }
    return ": delete ";
}

struct Case {
    std::string name;
    std::optional<std::string> start;  // nothing: no file at first
    std::vector<Operation> operations;
};

std::string Shown(const std::string& text) {
    return testing::PrintToString(text);
}

void ExpectSameOutcome(const Case& c) {
    SCOPED_TRACE(c.name + " starting from " + (c.start ? Shown(*c.start) : "no file"));
    TempFolder folder;
    Regulariser regulariser;
    const std::string platform = folder.File("platform.ini");
    const std::string own = folder.File("own.ini");
    if (c.start) {
        WriteBytes(platform, *c.start);
        WriteBytes(own, *c.start);
    }
    for (std::size_t i = 0; i < c.operations.size(); ++i) {
        const Operation& op = c.operations[i];
        SCOPED_TRACE("operation " + std::to_string(i) + Named(op.kind) + Shown(op.section) + " " +
                     Shown(op.key) + " " + Shown(op.text));
        if (op.kind == Operation::Kind::kRead) {
            EXPECT_EQ(OwnRead(own, op.section, op.key, op.text),
                      PlatformRead(platform, op.section, op.key, op.text));
            continue;
        }
        if (op.kind == Operation::Kind::kKeys) {
            EXPECT_EQ(OwnKeys(own, op.section), PlatformKeys(platform, op.section));
            continue;
        }
        const std::string before = ReadBytes(own).value_or("");
        const bool comparable =
            ReadBytes(platform).value_or("") == before && regulariser.IsRegular(before);
        ASSERT_TRUE(IsWritableEntry(op.section, op.key, op.text));
        if (op.kind == Operation::Kind::kWrite) {
            ASSERT_TRUE(PlatformWrite(platform, op.section, op.key, op.text));
            OwnWrite(own, op.section, op.key, op.text);
        } else {
            ASSERT_TRUE(PlatformDelete(platform, op.section, op.key));
            OwnDelete(own, op.section, op.key);
        }
        const std::string platformAfter = ReadBytes(platform).value_or("");
        const std::string ownAfter = ReadBytes(own).value_or("");
        if (comparable) {
            ASSERT_EQ(ownAfter, platformAfter);
        }
        ASSERT_EQ(regulariser.Regular(ownAfter), regulariser.Regular(platformAfter))
            << "own file " << Shown(ownAfter);
    }
}

Operation Read(std::string section, std::string key, std::string defaultValue = "") {
    return {Operation::Kind::kRead, std::move(section), std::move(key), std::move(defaultValue)};
}

Operation Write(std::string section, std::string key, std::string value) {
    return {Operation::Kind::kWrite, std::move(section), std::move(key), std::move(value)};
}

Operation Keys(std::string section) {
    return {Operation::Kind::kKeys, std::move(section), {}, {}};
}

Operation Delete(std::string section, std::string key) {
    return {Operation::Kind::kDelete, std::move(section), std::move(key), {}};
}

std::vector<Case> ChosenCases() {
    const std::string longValue(300, 'v');
    return {
        {"NoFile",
         std::nullopt,
         {Read("CONFIG", "BW"), Write("CONFIG", "BW", "1"), Read("config", "bw"),
          Write("PATH", "VD1", "C:\\Addons\\"), Write("CONFIG", "Bw", "0"), Read("CONFIG", "BW")}},
        {"Manager",
         "[CONFIG]\r\nBW=1\r\nBY=0\r\nLanguage=de\r\n[PATH]\r\nQuorvel=D:\\Q\\\r\n",
         {Read("CONFIG", "by"), Write("CONFIG", "by", "1"), Write("CONFIG", "Havelflug", "1"),
          Write("PATH", "VD2", ""), Read("PATH", "VD2", "x"), Read("PATH", "vd3", "x"),
          Write("Sprache", "Sprache", "Deutsch")}},
        {"LongValues",
         "[s]\r\n",
         {Write("s", "k", longValue), Read("s", "k"), Write("s", "q", "\"" + longValue + "\""),
          Read("s", "q"), Read("s", "none", longValue)}},
        {"WhiteSpaceAndQuotes",
         "[ s ]\n\t k \t= \t\"a b\" \t\n j = 'c' \nq=\"\nr=\"\"\n",
         {Read("s", "k"), Read("s", "j"), Read("s", "q"), Read("s", "r"), Read(" s", "k "),
          Write("s", "j", "d"), Write("s", "new", "  lead and trail  "), Read("s", "new")}},
        {"LinesWithoutEquals",
         "[s]\nflag\nflag=2\n[t]\nx=1\n",
         {Read("s", "flag", "default"), Write("s", "FLAG", "1"), Read("s", "flag")}},
        {"NoComments",
         "[s]\n;k=1\n#j=2\n// i=3\n",
         {Read("s", ";k"), Read("s", "#j"), Read("s", "// i"), Read("s", "k", "d"),
          Write("s", ";k", "4")}},
        {"Duplicates",
         "[s]\r\na=1\r\nA=2\r\n[S]\r\na=3\r\nb=4\r\n",
         {Read("s", "a"), Read("s", "b", "d"), Write("s", "a", "5"), Write("s", "b", "6"),
          Read("S", "b")}},
        {"LineEnds",
         "[a]\rx=1\r[b]\ny=2\r\n\n\r[c]\r\nz=3",
         {Read("a", "x"), Read("b", "y"), Read("c", "z"), Write("c", "w", "4"),
          Write("a", "x", "5")}},
        {"TopSection",
         "x=1\r\n[]\r\ny=2\r\n",
         {Read("", "x"), Read("", "y", "d"), Write("", "z", "3"), Read(" ", "z")}},
        {"Brackets",
         "[s]x]\r\nk=1\r\n[t] tail\r\nj=2\r\n[u\r\ni=3\r\n",
         {Read("s]x", "k"), Read("t", "j"), Read("t", "[u", "d"), Read("t", "i"),
          Write("v]w", "k", "1"), Read("v]w", "k")}},
        {"Windows1252Case",
         "[\xC4rger]\r\n\xE9t\xE9=1\r\n\x9A=2\r\n",
         {Read("\xE4RGER", "\xC9T\xC9"), Read("\xC4rger", "\x8A"),
          Write("\xE4rger", "\xC9T\xC9", "3"), Read("s", "\xDF", "d")}},
        {"DefaultsLoseTrailingSpaces",
         "",
         {Read("s", "k", "de  "), Read("s", "k", "   "), Read("s", "k", " x ")}},
        {"NulBytes",
         std::string("[s]\r\nk=1\0002\r\nj\0x=3\r\n\0[t]\r\ni=4\r\n", 31),
         {Read("s", "k"), Read("s", "j"), Read("t", "i", "d"), Read("s", "i")}},
        {"LongLine",
         "[s]\r\n" + std::string(100000, 'L') + "\r\nk=1\r\n",
         {Read("s", "k"), Write("s", "k", "2"), Read("s", "k"), Keys("s")}},
        {"SetsOfTheManager",
         "[CONFIG]\r\nBW=1\r\n[Sets]\r\nNorth=SH,HH\r\nS\xFCden=BW,BY\r\n",
         {Keys("Sets"), Keys("sets"), Keys("CONFIG"), Keys("none"), Write("Sets", "Alles", ""),
          Keys("Sets"), Delete("Sets", "north"), Keys("Sets"),
          Delete("Sets",
                 "S\xFC"
                 "den"),
          Delete("Sets", "Alles"), Keys("Sets"), Delete("Sets", "gone"), Delete("none", "x"),
          Write("Sets", "Neu", "BY"), Keys("Sets")}},
        {"KeysOfOddLines",
         "[s]\r\n  a b \t= 1\r\nflag\r\nk=\r\nA B=2\r\n\r\n[t]\r\nx=1\r\n[S]\r\nlate=1\r\n",
         {Keys("s"), Keys(" S "), Keys("t"), Delete("s", "A B"), Keys("s"), Delete("s", "flag"),
          Keys("s"), Read("s", "a b")}},
        {"DeleteFromNoFile", std::nullopt, {Delete("s", "k"), Keys("s"), Write("s", "k", "1")}},
        {"ManyKeys",
         [] {
             std::string text = "[many]\r\n";
             for (int i = 0; i < 2000; ++i) {
                 text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
             }
             return text;
         }(),
         {Keys("many"), Delete("many", "key1000"), Keys("many")}},
    };
}

TEST(ProfileDifferential, ChosenCases) {
    for (const Case& c : ChosenCases()) {
        ExpectSameOutcome(c);
    }
}

// Every case again on the same files saved as UTF-16, in both byte orders.
TEST(ProfileDifferential, ChosenCasesInUtf16) {
    for (const Encoding encoding : {Encoding::kUtf16Le, Encoding::kUtf16Be}) {
        for (Case c : ChosenCases()) {
            if (c.start) {
                c.start = Encoded(*c.start, encoding);
                ExpectSameOutcome(c);
            }
        }
    }
}

// Characters beyond the code page stay in the lines a write doesn't touch;
// a lone last byte is one more character.
TEST(ProfileDifferential, Utf16Characters) {
    const std::vector<Case> cases = {
        {"beyond the code page",
         Utf16File(u"[s]\r\nk=1\r\n\U0001EC00=\u4E0E\r\n[t]\r\nx=\u4E0E\u4E0E\r\n"),
         {Read("s", "k"), Read("t", "x"), Write("s", "k", "\xE4\x80"), Write("s", "j", "2"),
          Write("t", "\xC4", "3"), Read("t", "\xE4", "d"), Read("t", "\xC4")}},
        {"the mark alone", Utf16File(u""), {Read("s", "k"), Write("s", "k", "1")}},
    };
    for (const Case& c : cases) {
        ExpectSameOutcome(c);
    }
}

// A small fixed generator (the standard distributions differ between
// libraries), seeded so that every run meets the same cases.
class Generator {
  public:
    explicit Generator(std::uint32_t seed) : state_(seed * 2654435761U + 1) {}
    std::size_t Below(std::size_t n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % n;
    }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[Below(N)];
    }

  private:
    std::uint32_t state_;
};

const std::array<std::string, 7> kSections = {"CONFIG", "config", "PATH", "Sprache",
                                              "s",      "",       "\xC4"};
const std::array<std::string, 7> kKeys = {"BW", "bw", "VD1", "Language", "k", ";k", "\xE4k"};
const std::array<std::string, 12> kValues = {"0",
                                             "1",
                                             "de",
                                             "C:\\Games\\Addon\\",
                                             "",
                                             "a b",
                                             "\"q\"",
                                             "'x'",
                                             "\"",
                                             "x=y",
                                             "Gr\xFC\xDF"
                                             "e",
                                             std::string(270, 'w')};
const std::array<std::string, 5> kDefaults = {"", "dflt", "d  ", "   ", std::string(260, 'd')};

// Lines that the manager would never write but a hand or another program may.
const std::array<std::string, 20> kOddLines = {
    " BW = 1 ", "bw=2",    ";BW=3",           "noequals",
    "",         "   ",     "[ CONFIG ]",      "[config] tail",
    "[PATH",    "=v",      "\tk\t=\t\"v\"\t", "k='v'",
    "k=\"",     "\x1a",    "[\tPATH ]",       "#c",
    "k=1=2",    "\xC4k=1", "[s]x]",           "Language = 'de' "};
const std::array<std::string, 3> kLineEnds = {"\r\n", "\n", "\r"};

std::vector<Operation> RandomOperations(Generator& g) {
    std::vector<Operation> operations;
    for (int i = 0; i < 12; ++i) {
        const std::size_t pick = g.Below(10);
        if (pick < 4) {
            operations.push_back(Write(g.Pick(kSections), g.Pick(kKeys), g.Pick(kValues)));
        } else if (pick < 5) {
            operations.push_back(Delete(g.Pick(kSections), g.Pick(kKeys)));
        } else if (pick < 6) {
            operations.push_back(Keys(g.Pick(kSections)));
        } else {
            operations.push_back(Read(g.Pick(kSections), g.Pick(kKeys), g.Pick(kDefaults)));
        }
    }
    return operations;
}

// Files in the platform's own regular form, as it writes them.
std::string RegularFile(Generator& g) {
    std::string text;
    const std::size_t sections = g.Below(4);
    for (std::size_t s = 0; s < sections; ++s) {
        const std::string& name = g.Pick(kSections);
        text += name.empty() ? "" : "[" + name + "]\r\n";
        for (std::size_t e = g.Below(4); e > 0; --e) {
            text += g.Pick(kKeys) + "=" + g.Pick(kValues) + "\r\n";
        }
    }
    return text;
}

std::string OddFile(Generator& g) {
    std::string text;
    for (std::size_t lines = g.Below(10); lines > 0; --lines) {
        // Headers of the empty name are a known difference of their own.
        const std::string& section = g.Pick(kSections);
        text += g.Below(3) == 0 && !section.empty() ? "[" + section + "]" : g.Pick(kOddLines);
        text += g.Pick(kLineEnds);
    }
    if (g.Below(2) == 0) {
        text += g.Pick(kOddLines);  // no line end at the very end
    }
    return text;
}

TEST(ProfileDifferential, GeneratedRegularFiles) {
    for (std::uint32_t seed = 1; seed <= 100 && !testing::Test::HasFatalFailure(); ++seed) {
        Generator g(seed);
        const std::string start = RegularFile(g);
        ExpectSameOutcome({"regular seed " + std::to_string(seed), start, RandomOperations(g)});
    }
}

TEST(ProfileDifferential, GeneratedOddFiles) {
    for (std::uint32_t seed = 1; seed <= 100 && !testing::Test::HasFatalFailure(); ++seed) {
        Generator g(seed + 1000);
        const std::string start = OddFile(g);
        ExpectSameOutcome({"odd seed " + std::to_string(seed), start, RandomOperations(g)});
    }
}

TEST(ProfileDifferential, GeneratedUtf16Files) {
    for (std::uint32_t seed = 1; seed <= 100 && !testing::Test::HasFatalFailure(); ++seed) {
        Generator g(seed + 2000);
        const std::string start = seed % 2 == 0 ? RegularFile(g) : OddFile(g);
        const Encoding encoding = seed % 3 == 0 ? Encoding::kUtf16Be : Encoding::kUtf16Le;
        ExpectSameOutcome(
            {"UTF-16 seed " + std::to_string(seed), Encoded(start, encoding), RandomOperations(g)});
    }
}

// Known differences: Wine's behaviour is written down so that a change in it
// shows, and our side is held to Windows'.
class KnownDifference : public testing::Test {
  protected:
    TempFolder folder_;
    const std::string platform_ = folder_.File("platform.ini");
    const std::string own_ = folder_.File("own.ini");

    void Start(const std::string& text) {
        WriteBytes(platform_, text);
        WriteBytes(own_, text);
    }
};

// Windows doesn't know a UTF-8 byte-order mark: the first line is then no
// section, its entries can't be read, and a write adds the section anew.
// Wine skips the mark and keeps it when it rewrites the file.
TEST_F(KnownDifference, Utf8ByteOrderMark) {
    Start("\xEF\xBB\xBF[CONFIG]\r\nBW=1\r\n");
    EXPECT_EQ(PlatformRead(platform_, "CONFIG", "BW", "d"), "1");
    EXPECT_EQ(OwnRead(own_, "CONFIG", "BW", "d"), "d");

    ASSERT_TRUE(PlatformWrite(platform_, "CONFIG", "BW", "0"));
    OwnWrite(own_, "CONFIG", "BW", "0");
    EXPECT_EQ(ReadBytes(platform_), "\xEF\xBB\xBF[CONFIG]\r\nBW=0\r\n");
    EXPECT_EQ(ReadBytes(own_), "\xEF\xBB\xBF[CONFIG]\r\nBW=1\r\n[CONFIG]\r\nBW=0\r\n");
}

// Windows changes a file only where the write lands and keeps every other
// byte: blank lines, white space, line ends, the bytes before the first
// section. Wine writes the whole file anew in its regular form.
TEST_F(KnownDifference, OtherLinesKeepTheirBytes) {
    Start("; Quorvel\r\n\r\n  x = 1 \n[CONFIG]\nBW=1\n\n[PATH]\nVD1=C:\\\n");
    ASSERT_TRUE(PlatformWrite(platform_, "CONFIG", "BY", "1"));
    OwnWrite(own_, "CONFIG", "BY", "1");
    EXPECT_EQ(ReadBytes(platform_),
              "; Quorvel\r\nx=1\r\n[CONFIG]\r\nBW=1\r\nBY=1\r\n[PATH]\r\nVD1=C:\\\r\n");
    EXPECT_EQ(ReadBytes(own_),
              "; Quorvel\r\n\r\n  x = 1 \n[CONFIG]\nBW=1\nBY=1\r\n\n[PATH]\nVD1=C:\\\n");
}

// An empty section header: Windows keeps it, and the entries after it stay
// in the section of the empty name, which no read reaches (the part before
// the first section answers for that name). Wine drops the header when it
// rewrites the file, so those entries move into the section before.
TEST_F(KnownDifference, EmptySectionHeader) {
    Start("[a]\r\nx=1\r\n[]\r\ny=2\r\n");
    EXPECT_EQ(PlatformRead(platform_, "a", "y", "d"), "d");
    EXPECT_EQ(OwnRead(own_, "a", "y", "d"), "d");

    ASSERT_TRUE(PlatformWrite(platform_, "b", "z", "3"));
    OwnWrite(own_, "b", "z", "3");
    EXPECT_EQ(ReadBytes(platform_), "[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n");
    EXPECT_EQ(PlatformRead(platform_, "a", "y", "d"), "2");
    EXPECT_EQ(ReadBytes(own_), "[a]\r\nx=1\r\n[]\r\ny=2\r\n[b]\r\nz=3\r\n");
    EXPECT_EQ(OwnRead(own_, "a", "y", "d"), "d");
}

// A quoted value of exactly 254 characters fits the buffer: Windows'
// contract gives all 254; Wine drops the last one with the closing quote.
TEST_F(KnownDifference, QuotedValueThatFillsTheBuffer) {
    const std::string value(254, 'q');
    Start("[s]\r\nk=\"" + value + "\"\r\n");
    EXPECT_EQ(PlatformRead(platform_, "s", "k", ""), value.substr(0, 253));
    EXPECT_EQ(OwnRead(own_, "s", "k", ""), value);
}

// A character of a UTF-16 file that the code page lacks: the platform hands
// its ANSI caller a similar letter where its tables know one (Ł as L),
// our side '?' for every such character.
TEST_F(KnownDifference, Utf16CharacterBeyondTheCodePage) {
    Start(Utf16File(u"[s]\r\nk=\u0141\u4E0E\r\n"));
    EXPECT_EQ(PlatformRead(platform_, "s", "k", ""), "L?");
    EXPECT_EQ(OwnRead(own_, "s", "k", ""), "??");
}

// kernel32 refuses a write to a read-only file. Wine run by the superuser
// writes it all the same, as the superuser may; then there is nothing to see.
TEST(PlatformWrite, ReadOnlyFileIsRefused) {
    TempFolder folder;
    const std::string file = folder.File("config.ini");
    WriteBytes(file, "[CONFIG]\r\nBW=1\r\n");
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const HANDLE probe = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        GTEST_SKIP() << "this system lets writes through the read-only attribute";
    }
    EXPECT_FALSE(PlatformWrite(file, "CONFIG", "BW", "0"));
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(file), "[CONFIG]\r\nBW=1\r\n");
}

}  // namespace
}  // namespace quorvel::settings
