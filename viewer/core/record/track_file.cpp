// Reading, repairing and appending to a track file.

#include "viewer/core/record/track_file.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/utf8_path.h"
#include "viewer/core/record/track_codec.h"

namespace quorvel::viewer::record {

namespace {

std::optional<std::string> FileBytes(const std::filesystem::path& path) {
    // Gives nothing when the file can't be opened or a read fails; an empty file gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses keep the first argument from being read as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// What of the bytes is a track: the entries and the size of the whole part.
struct Parsed {
    TrackContents Contents;
    std::uint64_t WholeSize = 0;
};

// A file shorter than a header that starts like one is a track whose
// creation was cut short: an empty track with all of it as its tail.
base::Result<Parsed, TrackError> ParseTrack(std::string_view bytes) {
    const std::string_view header = TrackHeaderBytes();
    // Example: the 5 bytes "QVTRA" give an empty track with CutBytes 5. Zero bytes match as well,
    // giving an empty track with nothing to cut and a WholeSize of 0.
    if (bytes.size() < header.size() && header.substr(0, bytes.size()) == bytes) {
        Parsed empty;
        empty.Contents.CutBytes = bytes.size();
        return empty;
    }
    // Any other start, including a short file that doesn't match the header, is another format.
    if (bytes.substr(0, header.size()) != header) {
        return base::Error(TrackError::OtherFormat, "not a track file");
    }
    const auto* body = reinterpret_cast<const unsigned char*>(bytes.data()) + header.size();
    // Example: a 16-byte header and 100 more bytes give 3 whole entries, with 4 bytes left over.
    std::size_t whole = (bytes.size() - header.size()) / kEntrySize;
    // Walks back from the end, dropping entries whose checksum or kind fails, and stops at the
    // first good one. Failing entries before that one stay in the file and are counted as
    // Unreadable below.
    while (whole > 0 && !DecodeEntry(body + (whole - 1) * kEntrySize)) {
        --whole;
    }
    Parsed parsed;
    parsed.WholeSize = header.size() + whole * kEntrySize;
    // Counts the leftover bytes and the failing entries dropped from the end. Example: if the
    // third of those 3 entries fails, whole is 2 and CutBytes is 100 - 64 = 36.
    parsed.Contents.CutBytes = bytes.size() - parsed.WholeSize;
    parsed.Contents.Entries.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        if (auto entry = DecodeEntry(body + i * kEntrySize)) {
            parsed.Contents.Entries.push_back(*entry);
        } else {
            ++parsed.Contents.Unreadable;
        }
    }
    return parsed;
}

}  // namespace

base::Result<TrackContents, TrackError> ReadTrack(const std::string& file) {
    const auto bytes = FileBytes(base::Utf8ToPath(file));
    if (!bytes) {
        return base::Error(TrackError::CannotRead, "the track can't be read");
    }
    auto parsed = ParseTrack(*bytes);
    if (!parsed) {
        return parsed.error();
    }
    return std::move(parsed.value().Contents);
}

base::Result<TrackWriter, TrackError> TrackWriter::Open(const std::string& file,
                                                        TrackContents& contents) {
    const std::filesystem::path path = base::Utf8ToPath(file);
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    // A file that isn't there is parsed as empty bytes, so it opens as a new track.
    const auto bytes = exists ? FileBytes(path) : std::optional<std::string>(std::string());
    if (!bytes) {
        return base::Error(TrackError::CannotRead, "the track can't be read");
    }
    auto parsed = ParseTrack(*bytes);
    if (!parsed) {
        return parsed.error();
    }
    // The tail is cut on disk before anything is appended, so new entries follow the last whole
    // entry.
    if (parsed.value().Contents.CutBytes > 0) {
        std::filesystem::resize_file(path, parsed.value().WholeSize, error);
        if (error) {
            return base::Error(TrackError::CannotWrite, "the damaged tail can't be cut");
        }
    }
    std::ofstream stream(path, std::ios::binary | std::ios::app);
    // A WholeSize of 0 covers a new file, an empty one, and a header cut short that was just
    // resized to zero; each of them gets the full header.
    if (parsed.value().WholeSize == 0) {
        stream.write(TrackHeaderBytes().data(), static_cast<std::streamsize>(kTrackHeader.size()));
        stream.flush();
    }
    if (!stream) {
        return base::Error(TrackError::CannotWrite, "the track can't be written");
    }
    // contents is filled only when opening succeeds.
    contents = std::move(parsed.value().Contents);
    return TrackWriter(file, std::move(stream));
}

TrackWriter::TrackWriter(std::string file, std::ofstream stream)
    : file_(std::move(file)), stream_(std::move(stream)) {}

bool TrackWriter::Append(const TrackEntry& entry) {
    const EntryBytes bytes = EncodeEntry(entry);
    stream_.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    stream_.flush();
    // The stream's state reflects both the write and the flush. A failed state stays set, so every
    // later Append returns false too.
    return static_cast<bool>(stream_);
}

}  // namespace quorvel::viewer::record
