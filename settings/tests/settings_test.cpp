// The three operations on real files, through whichever profile functions
// the platform build uses.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "settings/tests/utf16_file.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::settings {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

class Settings : public testing::Test {
  protected:
    // folder_ is declared before file_, so it exists when file_ is built from it.
    TempFolder folder_;
    const std::string file_ = folder_.File("config.ini");
};

TEST_F(Settings, MissingFileReadsAsDefaultsAndTheFirstWriteCreatesIt) {
    EXPECT_EQ(ReadSetting("CONFIG", "BW", "", file_), "");
    EXPECT_EQ(ReadSetting("CONFIG", "BW", "fallback", file_), "fallback");
    // Reading a missing file doesn't create it.
    EXPECT_EQ(ReadBytes(file_), std::nullopt);

    const WriteResult result = WriteSetting("CONFIG", "BW", "1", file_);
    EXPECT_TRUE(result.ok());
    // Success reports error 0.
    EXPECT_EQ(result.error(), 0);
    EXPECT_EQ(ReadBytes(file_), "[CONFIG]\r\nBW=1\r\n");
    EXPECT_EQ(ReadSetting("CONFIG", "BW", "", file_), "1");
}

TEST_F(Settings, KeysMatchWithoutRegardToCaseAndAreReplacedInPlace) {
    WriteBytes(file_, "[CONFIG]\r\nBW=1\r\nBY=1\r\n[PATH]\r\nVD1=C:\\Addons\\\r\n");
    ASSERT_TRUE(WriteSetting("config", "bw", "0", file_).ok());
    // Only the value changes: the header and the key keep their spelling, and the other section is
    // untouched.
    EXPECT_EQ(ReadBytes(file_), "[CONFIG]\r\nBW=0\r\nBY=1\r\n[PATH]\r\nVD1=C:\\Addons\\\r\n");
    EXPECT_EQ(ReadSetting("Config", "Bw", "", file_), "0");

    ASSERT_TRUE(WriteSetting("CONFIG", "Language", "de", file_).ok());
    // A new key goes at the end of its section, before the next header.
    EXPECT_EQ(ReadBytes(file_),
              "[CONFIG]\r\nBW=0\r\nBY=1\r\nLanguage=de\r\n[PATH]\r\nVD1=C:\\Addons\\\r\n");
}

TEST_F(Settings, ALongValueReadsBackAsItsFirst254Characters) {
    const std::string value(300, 'v');
    ASSERT_TRUE(WriteSetting("PATH", "VD1", value, file_).ok());
    EXPECT_EQ(ReadBytes(file_), "[PATH]\r\nVD1=" + value + "\r\n");
    // The file holds all 300 bytes, but a read returns 254, in line with the 255-byte buffer of
    // the text lookups.
    EXPECT_EQ(ReadSetting("PATH", "VD1", "", file_), value.substr(0, 254));
}

TEST_F(Settings, TextIsWindows1252InTheFile) {
    ASSERT_TRUE(WriteSetting("Sprache", "Größe", "C:\\Spiele\\Überflug € ÿ\\", file_).ok());
    // Section, key and value all take one byte per character in the file.
    EXPECT_EQ(ReadBytes(file_),
              "[Sprache]\r\nGr\xF6\xDF"
              "e=C:\\Spiele\\\xDC"
              "berflug \x80 \xFF\\\r\n");
    EXPECT_EQ(ReadSetting("SPRACHE", "GRöße", "", file_), "C:\\Spiele\\Überflug € ÿ\\");
    // Only ASCII letters have a case in names.
    EXPECT_EQ(ReadSetting("SPRACHE", "GRÖßE", "", file_), "");
    // What the code page lacks can't be stored, but a read of it still reads.
    EXPECT_EQ(ReadSetting("Sprache", "Größe", "Ω", file_), "C:\\Spiele\\Überflug € ÿ\\");
    // The default also passes through the code page: its Ω comes back as '?', and since no such
    // key exists the result is that default.
    EXPECT_EQ(ReadSetting("Sprache", "Ω", "Ω?", file_), "??");
}

class Utf16Settings : public Settings, public testing::WithParamInterface<bool> {
  protected:
    // The parameter picks the byte order; true means big-endian, as the suite's case names show.
    std::string File(std::u16string_view text) const { return Utf16File(text, GetParam()); }
};

TEST_P(Utf16Settings, AreReadAndWrittenInUtf16) {
    WriteBytes(file_, File(u"[CONFIG]\r\nBW=1\r\n[Sprache]\r\nLanguage=Deutsch \u0141\r\n"));
    EXPECT_EQ(ReadSetting("config", "bw", "", file_), "1");
    // Only the first 8 bytes are checked, so how the last character reads back is left open.
    EXPECT_EQ(ReadSetting("Sprache", "Language", "", file_).substr(0, 8), "Deutsch ");
    EXPECT_EQ(ReadSetting("PATH", "VD1", "none", file_), "none");

    ASSERT_TRUE(WriteSetting("CONFIG", "BW", "0", file_).ok());
    ASSERT_TRUE(WriteSetting("CONFIG", "BY", "Grüße €", file_).ok());
    ASSERT_TRUE(WriteSetting("PATH", "VD1", "C:\\Addons\\", file_).ok());
    // The file stays UTF-16 in the same byte order. A value outside the code page is stored, and
    // the new section goes at the end.
    EXPECT_EQ(ReadBytes(file_), File(u"[CONFIG]\r\nBW=0\r\nBY=Grüße €\r\n"
                                     u"[Sprache]\r\nLanguage=Deutsch \u0141\r\n"
                                     u"[PATH]\r\nVD1=C:\\Addons\\\r\n"));
    EXPECT_EQ(ReadSetting("CONFIG", "BY", "", file_), "Grüße €");
    EXPECT_EQ(ReadSetting("PATH", "VD1", "", file_), "C:\\Addons\\");
}

TEST_P(Utf16Settings, AFileOfTheMarkAloneTakesItsFirstEntryInUtf16) {
    WriteBytes(file_, File(u""));
    EXPECT_EQ(ReadSetting("CONFIG", "BW", "d", file_), "d");
    ASSERT_TRUE(WriteSetting("CONFIG", "BW", "1", file_).ok());
    // A file of the byte-order mark alone stays UTF-16 on its first write.
    EXPECT_EQ(ReadBytes(file_), File(u"[CONFIG]\r\nBW=1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16Settings, testing::Values(false, true),
                         [](const auto& tested) {
                             return std::string(tested.param ? "BigEndian" : "LittleEndian");
                         });

// Each refused write fails with error 5 and leaves the file as it was.
TEST_F(Settings, RefusesWhatTheFileCannotHold) {
    const std::string before = "[CONFIG]\r\nBW=1\r\n";
    WriteBytes(file_, before);
    struct Case {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    };
    const Case cases[] = {
        {"CONFIG", "BW", "Ωmega"},                 // not in the code page
        {"CONFIG", "BW", "\xC3"},                  // not UTF-8
        {"CONFIG", "BW", "1\r\n[PATH]\r\nVD1=x"},  // would add lines
        {"CONFIG", "BW", "1\n"},
        {"CONFIG", "BW", "\r"},
        {"CON\nFIG", "BW", "1"},
        {"CONFIG", "B\nW", "1"},
        {"CONFIG", "BW=BY", "1"},   // would read as another key
        {"CONFIG", "[PATH]", "1"},  // would read as a section
        {"CONFIG", "BW", std::string_view("1\0002", 3)},
    };
    for (const auto& c : cases) {
        const WriteResult result = WriteSetting(c.section, c.key, c.value, file_);
        EXPECT_FALSE(result.ok()) << testing::PrintToString(std::string(c.value));
        // Every refusal reports kRefused and none reports denied access, and afterwards the file
        // still holds its earlier bytes.
        EXPECT_EQ(result.error(), WriteResult::kRefused);
        EXPECT_FALSE(result.accessDenied()) << "no right would help";
    }
    EXPECT_EQ(ReadBytes(file_), before);
    // The result form says what was wrong, and where.
    const auto refused = TryWriteSetting("CONFIG", "BW", "üΩ", file_);
    ASSERT_FALSE(refused.ok());
    // The message gives the code point and its byte offset in the UTF-8 input: ü takes bytes 0 and
    // 1, so Ω starts at byte 2.
    EXPECT_EQ(refused.error().message, "U+03A9 at byte 2 has no Windows-1252 byte");
}

TEST_F(Settings, AWritableFileOrAMissingOneInAWritableFolderMayBeWritten) {
    EXPECT_TRUE(MayWriteSettings(file_));
    WriteBytes(file_, "[CONFIG]\r\nBW=1\r\n");
    EXPECT_TRUE(MayWriteSettings(file_));
    // Asking only inspects, and leaves the file's bytes as they were.
    EXPECT_EQ(ReadBytes(file_), "[CONFIG]\r\nBW=1\r\n") << "asking changes nothing";
}

TEST_F(Settings, AWriteIntoAFolderThatIsAFileIsRefused) {
    WriteBytes(folder_.File("notAFolder"), "x");
    const std::string file = folder_.File("notAFolder") + "/config.ini";
    const WriteResult result = WriteSetting("CONFIG", "BW", "1", file);
    // A regular file where the parent folder should be makes the write refused. It also reads as
    // defaults, and the blocking file keeps its byte.
    EXPECT_EQ(result.error(), WriteResult::kRefused);
    EXPECT_EQ(ReadSetting("CONFIG", "BW", "", file), "");
    EXPECT_EQ(ReadBytes(folder_.File("notAFolder")), "x");
}

TEST_F(Settings, AFolderInPlaceOfTheFileReadsAsDefaultsAndRefusesWrites) {
    std::filesystem::create_directory(folder_.path() / "config.ini");
    EXPECT_EQ(ReadSetting("CONFIG", "BW", "d", file_), "d");
    EXPECT_EQ(WriteSetting("CONFIG", "BW", "1", file_).error(), WriteResult::kRefused);
}

// A file of random bytes, lines longer than any buffer, NUL bytes: nothing
// crashes, and entries after the damage still read, before and after a write.
TEST_F(Settings, DamagedFilesReadAndWriteWithoutHarm) {
    // A fixed seed makes the same noise on every run.
    std::mt19937 random(20240611);
    std::string noise(1 << 16, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    noise[0] = 'n';  // no byte-order mark of UTF-16 by chance
    // A 1 MiB line, longer than any read buffer.
    const std::string longLine(1 << 20, 'L');
    const std::string tail = "\r\n[CONFIG]\r\nBW=1\r\n";
    const std::string damaged[] = {
        noise,
        longLine,
        longLine + tail,
        "[" + longLine + "]" + tail,
        "[PATH]\r\nVD1=" + longLine + tail,
        std::string("\0\0[x]\0=\0\r\n\0", 11) + tail,
    };
    for (const auto& bytes : damaged) {
        WriteBytes(file_, bytes);
        const std::string read = ReadSetting("CONFIG", "BW", "", file_);
        EXPECT_LE(read.size(), 254U * 2);  // UTF-8 of at most 254 characters
        // An entry after the damage still reads, so only the cases ending in the tail can expect
        // "1".
        if (bytes.ends_with(tail)) {
            EXPECT_EQ(read, "1");
        }
        ASSERT_TRUE(WriteSetting("quorvel", "written", "yes", file_).ok());
        EXPECT_EQ(ReadSetting("quorvel", "written", "", file_), "yes");
        // A write into a new section leaves the earlier read of BW unchanged.
        EXPECT_EQ(ReadSetting("CONFIG", "BW", "", file_), read);
    }
}

// A section's keys are listed for the manager's own sections, whose names the
// user gives: they come back as written, in UTF-8, in the file's order.
TEST_F(Settings, KeysOfASectionAreListedAndOneCanBeDeleted) {
    // With no file, no keys are listed.
    EXPECT_TRUE(ReadSettingKeys("Sets", file_).empty()) << "no file";
    ASSERT_TRUE(WriteSetting("CONFIG", "BW", "1", file_).ok());
    ASSERT_TRUE(WriteSetting("Sets", "Nur Süden", "BW,BY", file_).ok());
    ASSERT_TRUE(WriteSetting("Sets", "Alles", "", file_).ok());
    // "sets" matches the existing [Sets] without regard to case, so this key joins it rather than
    // opening a new section.
    ASSERT_TRUE(WriteSetting("sets", "Segelflug Bayern", "BY", file_).ok());
    EXPECT_EQ(ReadSettingKeys("SETS", file_),
              (std::vector<std::string>{"Nur Süden", "Alles", "Segelflug Bayern"}));

    // The key is matched without regard to case; the bytes that follow show that ü is stored as a
    // single byte.
    ASSERT_TRUE(DeleteSetting("Sets", "alles", file_).ok());
    EXPECT_EQ(ReadBytes(file_),
              "[CONFIG]\r\nBW=1\r\n[Sets]\r\nNur S\xFC"
              "den=BW,BY\r\nSegelflug Bayern=BY\r\n");
    ASSERT_TRUE(DeleteSetting("Sets", "Nur Süden", file_).ok());
    ASSERT_TRUE(DeleteSetting("Sets", "Segelflug Bayern", file_).ok());
    EXPECT_TRUE(ReadSettingKeys("Sets", file_).empty());
    EXPECT_EQ(ReadBytes(file_), "[CONFIG]\r\nBW=1\r\n[Sets]\r\n") << "the header stays";
    // Deleting a key that isn't there still succeeds.
    EXPECT_TRUE(DeleteSetting("Sets", "never there", file_).ok());
    EXPECT_EQ(ReadSettingKeys("CONFIG", file_), std::vector<std::string>{"BW"});
}

TEST_F(Settings, DeletingFromAMissingFileMakesNoFile) {
    // A delete on a missing file succeeds and doesn't create one.
    EXPECT_TRUE(DeleteSetting("Sets", "x", file_).ok());
    EXPECT_EQ(ReadBytes(file_), std::nullopt);
}

TEST_F(Settings, ADeleteIsRefusedAsAWriteIs) {
    WriteBytes(file_, "[Sets]\r\nx=1\r\n");
    // A key the code page lacks and a key with '=' are refused, just as they are for a write.
    EXPECT_EQ(DeleteSetting("Sets", "Ω", file_).error(), WriteResult::kRefused);
    EXPECT_EQ(DeleteSetting("Sets", "a=b", file_).error(), WriteResult::kRefused);
    std::filesystem::remove(file_);
    std::filesystem::create_directory(file_);
    // A folder in the file's place is refused as well.
    EXPECT_EQ(DeleteSetting("Sets", "x", file_).error(), WriteResult::kRefused);
}

TEST_F(Settings, AProbeTellsAMissingFileFromOneThatCantBeRead) {
    EXPECT_EQ(ProbeSettingsFile(file_), SettingsFile::kMissing);
    // A missing parent folder counts as a missing file, not as an unreadable one.
    EXPECT_EQ(ProbeSettingsFile(folder_.File("no folder") + "/config.ini"), SettingsFile::kMissing);
    WriteBytes(file_, "");
    // An empty file is readable.
    EXPECT_EQ(ProbeSettingsFile(file_), SettingsFile::kReadable);
    std::filesystem::remove(file_);
    std::filesystem::create_directory(file_);
    // A folder in the file's place can't be read.
    EXPECT_EQ(ProbeSettingsFile(file_), SettingsFile::kUnreadable);
}

}  // namespace
}  // namespace quorvel::settings
