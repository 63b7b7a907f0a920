#pragma once
// A track file on disk (the layout is track_codec.h's): appended to as the
// aircraft flies, never rewritten. Only a damaged tail is cut: what a power
// cut left of the last entries (a part of an entry, or whole entries whose
// checksum fails) is cut back to the last whole entry when the file is next
// opened for writing, and CutBytes says so that once; the next open finds a
// whole file. A file that isn't a track (another header) is refused and left
// exactly as it is.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "base/result.h"
#include "viewer/core/record/track_entry.h"

namespace quorvel::viewer::record {

enum class TrackError {
    OtherFormat,  // not a track file, or a version this program can't read
    CannotRead,
    CannotWrite,
};

struct TrackContents {
    std::vector<TrackEntry> Entries;  // the whole entries, in order
    std::uint64_t CutBytes = 0;       // the damaged tail's bytes (cut, or left off when reading)
    std::size_t Unreadable = 0;       // entries inside the file whose checksum fails: skipped
};

// The entries of a track file, without changing it; a damaged tail is left
// off (and counted in CutBytes). A missing file is CannotRead.
base::Result<TrackContents, TrackError> ReadTrack(const std::string& file);

// Appends entries to one track file; moved, never copied.
class TrackWriter {
  public:
    // Opens file (UTF-8 path) for appending, creating it with its header when
    // it is missing or empty. contents receives what the file holds, after
    // its damaged tail is cut.
    static base::Result<TrackWriter, TrackError> Open(const std::string& file,
                                                      TrackContents& contents);

    // Writes the entry and hands it to the system at once, so that a crash
    // of the program loses nothing written. False when the write failed.
    bool Append(const TrackEntry& entry);

    const std::string& File() const { return file_; }

  private:
    TrackWriter(std::string file, std::ofstream stream);

    std::string file_;
    std::ofstream stream_;
};

}  // namespace quorvel::viewer::record
