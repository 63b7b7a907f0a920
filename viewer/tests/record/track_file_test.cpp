// The track file: entries kept to their precision, a damaged tail cut back
// to the last whole fix wherever the cut fell, and files of other formats
// refused and left alone.

#include "viewer/core/record/track_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"
#include "viewer/core/record/track_codec.h"

namespace quorvel::viewer::record {
namespace {

// Checks the binary track format. EncodeEntry packs a TrackEntry into kEntrySize bytes, which
// DecodeEntry checks and unpacks, and a file is a header of kTrackHeaderSize bytes followed by
// such entries. ReadTrack reads a file without changing it. TrackWriter::Open reads a file into a
// TrackContents, cuts a damaged tail, writes the header into an empty or cut file, and then
// appends. Both refuse other formats and leave those files as they are.
TrackEntry Fix(std::int64_t ms, double latitude, double longitude, double altitude, bool onGround) {
    TrackEntry fix;
    fix.UtcMilliseconds = ms;
    fix.Position = {latitude, longitude};
    fix.AltitudeMetres = altitude;
    fix.GroundSpeedMetresPerSecond = 61.25;
    fix.HeadingDegrees = 193.71;
    fix.OnGround = onGround;
    return fix;
}

// Positions must come back within 0.6e-7°, and altitude, speed and heading within 0.006. An absent
// value must stay absent; this is checked before value_or could hide it.
void ExpectSame(const TrackEntry& got, const TrackEntry& want) {
    EXPECT_EQ(got.Kind, want.Kind);
    EXPECT_EQ(got.UtcMilliseconds, want.UtcMilliseconds);
    EXPECT_NEAR(got.Position.Latitude, want.Position.Latitude, 0.6e-7);
    EXPECT_NEAR(got.Position.Longitude, want.Position.Longitude, 0.6e-7);
    ASSERT_EQ(got.AltitudeMetres.has_value(), want.AltitudeMetres.has_value());
    EXPECT_NEAR(got.AltitudeMetres.value_or(0), want.AltitudeMetres.value_or(0), 0.006);
    ASSERT_EQ(got.GroundSpeedMetresPerSecond.has_value(),
              want.GroundSpeedMetresPerSecond.has_value());
    EXPECT_NEAR(got.GroundSpeedMetresPerSecond.value_or(0),
                want.GroundSpeedMetresPerSecond.value_or(0), 0.006);
    ASSERT_EQ(got.HeadingDegrees.has_value(), want.HeadingDegrees.has_value());
    EXPECT_NEAR(got.HeadingDegrees.value_or(0), want.HeadingDegrees.value_or(0), 0.006);
    EXPECT_EQ(got.OnGround, want.OnGround);
}

TEST(TrackCodec, KeepsEveryValueToItsPrecisionAndWhatIsMissing) {
    TrackEntry bare;
    bare.UtcMilliseconds = 1;
    bare.Position = {-33.9, -122.3};
    TrackEntry lost;
    lost.Kind = EntryKind::LinkLost;
    lost.UtcMilliseconds = 1797283195500;
    TrackEntry closed;
    closed.Kind = EntryKind::SimulatorClosed;
    // The extremes are time 0, a negative time and a large one, both poles and ±180°, and
    // altitudes from -430.25 to 100000 m. There is also an entry with no optional values, and the
    // two mark kinds, with SimulatorClosed at its default time.
    const TrackEntry entries[] = {
        Fix(1797283195500, 53.6304, 9.9882, 3048.0, false),
        Fix(0, 90.0, 180.0, -430.25, true),
        Fix(-1000, -90.0, -180.0, 100000.0, false),
        Fix(4102444800000, 48.3538123, 11.7861987, 0.01, true),
        bare,
        lost,
        closed,
    };
    for (const TrackEntry& entry : entries) {
        const auto decoded = DecodeEntry(EncodeEntry(entry).data());
        ASSERT_TRUE(decoded) << entry.UtcMilliseconds;
        ExpectSame(*decoded, entry);
    }
    TrackEntry wraps = Fix(0, 0, 0, 0, false);
    wraps.HeadingDegrees = 359.999;
    // 359.999° must come back as 0 within 1e-9, so the heading wraps to 0 instead of staying near
    // 360.
    EXPECT_NEAR(DecodeEntry(EncodeEntry(wraps).data())->HeadingDegrees.value_or(-1), 0.0, 1e-9);
}

TEST(TrackCodec, AnyByteChangedSpoilsTheEntry) {
    const EntryBytes good = EncodeEntry(Fix(1797283195500, 53.6, 9.9, 3048, false));
    for (std::size_t at = 0; at < kEntrySize; ++at) {
        // Flipping the lowest bit, the highest bit or all bits of any single byte must make the
        // entry fail to decode.
        for (const unsigned flip : {0x01u, 0x80u, 0xFFu}) {
            EntryBytes bad = good;
            bad[at] = static_cast<unsigned char>(bad[at] ^ flip);
            EXPECT_FALSE(DecodeEntry(bad.data())) << "byte " << at << " flip " << flip;
        }
    }
    EXPECT_FALSE(DecodeEntry(EntryBytes{}.data())) << "zeros, as a power cut may leave";
}

class TrackFileTest : public ::testing::Test {
  protected:
    // Writes count fixes into a new file, 500 ms apart, each 0.001° further north and 1 m higher,
    // the first two on the ground. It returns them for comparison.
    std::vector<TrackEntry> WriteFixes(int count) {
        std::vector<TrackEntry> written;
        TrackContents contents;
        auto writer = TrackWriter::Open(file, contents);
        EXPECT_TRUE(writer);
        for (int i = 0; i < count; ++i) {
            written.push_back(Fix(1797283195500 + 500 * i, 50 + i * 0.001, 8.5, 100.0 + i, i < 2));
            EXPECT_TRUE(writer.value().Append(written.back()));
        }
        return written;
    }

    std::uintmax_t Size() const { return std::filesystem::file_size(folder.path() / "t.qtr"); }

    testkit::TempFolder folder;
    std::string file = folder.File("t.qtr");
};

TEST_F(TrackFileTest, ANewFileHoldsTheHeaderAndWhatWasAppended) {
    const auto written = WriteFixes(3);
    // The size is exactly the header plus the entries, with nothing added per entry or at the end.
    EXPECT_EQ(Size(), kTrackHeaderSize + 3 * kEntrySize);
    const auto read = ReadTrack(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read.value().Entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectSame(read.value().Entries[i], written[i]);
    }
    EXPECT_EQ(read.value().CutBytes, 0u);
}

TEST_F(TrackFileTest, WhatIsAppendedIsOnDiskBeforeTheWriterCloses) {
    TrackContents contents;
    auto writer = TrackWriter::Open(file, contents);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer.value().Append(Fix(5, 50, 8, 100, true)));
    // Reading while the writer is still open must already see the entry.
    const auto read = ReadTrack(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().Entries.size(), 1u) << "a crash now would lose nothing written";
}

// A power cut can stop the last write after any of its bytes.
TEST_F(TrackFileTest, ATailCutAtEveryByteOfTheLastFixIsCutBackOnceAndTheRestKept) {
    const auto written = WriteFixes(4);
    const std::string whole = *testkit::ReadBytes(file);
    // kept runs over 1 to kEntrySize - 1 bytes of the fourth fix. ReadTrack only reports them as
    // CutBytes. TrackWriter::Open cuts them and reports the same number, the fourth fix appended
    // again must read back, and the next open reports nothing cut.
    for (std::size_t kept = 1; kept < kEntrySize; ++kept) {
        SCOPED_TRACE("bytes of the last fix on disk: " + std::to_string(kept));
        testkit::WriteBytes(file, whole.substr(0, whole.size() - kEntrySize + kept));
        const auto read = ReadTrack(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.value().Entries.size(), 3u);
        EXPECT_EQ(read.value().CutBytes, kept) << "reading cuts nothing, but says so";
        TrackContents contents;
        {
            auto writer = TrackWriter::Open(file, contents);
            ASSERT_TRUE(writer);
            EXPECT_EQ(contents.CutBytes, kept);
            ASSERT_EQ(contents.Entries.size(), 3u);
            ExpectSame(contents.Entries[2], written[2]);
            ASSERT_TRUE(writer.value().Append(written[3]));
        }
        auto again = TrackWriter::Open(file, contents);
        ASSERT_TRUE(again);
        EXPECT_EQ(contents.CutBytes, 0u) << "said once";
        ASSERT_EQ(contents.Entries.size(), 4u);
        ExpectSame(contents.Entries[3], written[3]);
    }
}

TEST_F(TrackFileTest, WholeEntriesOfGarbageAtTheEndAreCutAndTheFixesBeforeKept) {
    WriteFixes(3);
    const std::string whole = *testkit::ReadBytes(file);
    // Two whole entries of zeros plus 5 bytes are added. All 2 × kEntrySize + 5 bytes are cut, and
    // the file is again exactly the three fixes.
    testkit::WriteBytes(file, whole + std::string(2 * kEntrySize + 5, '\0'));
    TrackContents contents;
    ASSERT_TRUE(TrackWriter::Open(file, contents));
    EXPECT_EQ(contents.Entries.size(), 3u);
    EXPECT_EQ(contents.CutBytes, 2 * kEntrySize + 5);
    EXPECT_EQ(*testkit::ReadBytes(file), whole);
}

TEST_F(TrackFileTest, ASpoiledEntryInsideIsSkippedAndCountedAndNothingCut) {
    WriteFixes(4);
    std::string bytes = *testkit::ReadBytes(file);
    // Byte 3 of the second entry is spoiled, and whole fixes follow it. It is skipped and counted
    // as unreadable, with nothing cut.
    bytes[kTrackHeaderSize + kEntrySize + 3] ^= 0x40;
    testkit::WriteBytes(file, bytes);
    TrackContents contents;
    ASSERT_TRUE(TrackWriter::Open(file, contents));
    EXPECT_EQ(contents.Entries.size(), 3u);
    EXPECT_EQ(contents.Unreadable, 1u);
    EXPECT_EQ(contents.CutBytes, 0u);
    EXPECT_EQ(*testkit::ReadBytes(file), bytes) << "the file is never rewritten";
}

TEST_F(TrackFileTest, AHeaderCutShortIsAnEmptyTrackWrittenAnew) {
    const std::string header(TrackHeaderBytes());
    // A header cut to any length, including 0 bytes, is reported as cut, and the whole header is
    // written in its place.
    for (std::size_t kept = 0; kept < kTrackHeaderSize; ++kept) {
        testkit::WriteBytes(file, header.substr(0, kept));
        TrackContents contents;
        ASSERT_TRUE(TrackWriter::Open(file, contents)) << kept;
        EXPECT_EQ(contents.CutBytes, kept);
        EXPECT_TRUE(contents.Entries.empty());
        EXPECT_EQ(*testkit::ReadBytes(file), header) << kept;
    }
}

TEST_F(TrackFileTest, AFileOfAnotherFormatIsRefusedAndLeftAsItIs) {
    std::string newerVersion(TrackHeaderBytes());
    // This is the header with byte 8 set to 2, followed by one entry's length of bytes.
    newerVersion[8] = 2;
    const std::string others[] = {
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"></gpx>\n",
        "Quorvel logbook 1\n",
        newerVersion + std::string(kEntrySize, 'x'),
        std::string("\x89PNG\r\n\x1a\n", 8),
        "QVTRACKS and more text than a header",
    };
    // The others are a GPX document, a logbook header, the first 8 bytes of a PNG and text
    // beginning with QVTRACKS. Open and ReadTrack must both give OtherFormat.
    for (const std::string& other : others) {
        testkit::WriteBytes(file, other);
        TrackContents contents;
        const auto writer = TrackWriter::Open(file, contents);
        ASSERT_FALSE(writer) << other;
        EXPECT_EQ(writer.error().code, TrackError::OtherFormat);
        EXPECT_EQ(*testkit::ReadBytes(file), other) << "left exactly as it was";
        const auto read = ReadTrack(file);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().code, TrackError::OtherFormat);
    }
}

TEST_F(TrackFileTest, AMissingFileCannotBeRead) {
    const auto read = ReadTrack(folder.File("none.qtr"));
    ASSERT_FALSE(read);
    // A missing file gives CannotRead, which is kept apart from OtherFormat.
    EXPECT_EQ(read.error().code, TrackError::CannotRead);
}

}  // namespace
}  // namespace quorvel::viewer::record
