// Keeping the current track and the logbook in step.

#include "viewer/core/record/recorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/utf8_path.h"
#include "viewer/core/record/utc_time.h"

namespace quorvel::viewer::record {

namespace {

// TrackIds tests only that an id starts with this prefix, so ids that StartTrack gives a "-2"
// style suffix are found as well.
constexpr std::string_view kTrackPrefix = "track-";

// Joins through filesystem paths so that a UTF-8 folder and name make one path with the platform's
// separator, then turns the path back into UTF-8 text.
std::string InFolder(const std::string& folder, std::string_view name) {
    return base::PathToUtf8(base::Utf8ToPath(folder) / base::Utf8ToPath(name));
}

}  // namespace

std::string TrackFile(const std::string& folder, const std::string& id) {
    return InFolder(folder, id + std::string(kTrackExtension));
}

// Only whole seconds go into the id, so two tracks started in the same second get the same base
// id; StartTrack then adds a suffix to the second one.
std::string TrackId(std::int64_t utcMilliseconds) {
    const UtcFields f = ToUtcFields(utcMilliseconds);
    char text[40];
    // Zero-padded fields of fixed width make the ids sort in time order as plain text. TrackIds'
    // sort and Open's choice of the last id depend on that.
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", f.Year, f.Month, f.Day, f.Hour,
                  f.Minute, f.Second);
    return std::string(kTrackPrefix) + text;
}

std::vector<std::string> TrackIds(const std::string& folder) {
    std::vector<std::string> ids;
    std::error_code error;
    // If the folder can't be opened, error is set and the iterator starts at its end, so the loop
    // doesn't run and the list is empty.
    for (const auto& item : std::filesystem::directory_iterator(base::Utf8ToPath(folder), error)) {
        const std::filesystem::path& path = item.path();
        const std::string stem = base::PathToUtf8(path.stem());
        // Both tests must hold, so the logbook and any other file in the folder are skipped. rfind
        // at position 0 is a starts-with test.
        if (path.extension() == kTrackExtension && stem.rfind(kTrackPrefix, 0) == 0) {
            ids.push_back(stem);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

base::Result<Recorder, LogbookError> Recorder::Open(const std::string& folder,
                                                    std::vector<Airfield> airfields,
                                                    RecordOpening& opening) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(base::Utf8ToPath(folder), error);
    if (error) {
        return base::Error(LogbookError::CannotWrite, "the record's folder can't be made");
    }
    const std::string logbookFile = InFolder(folder, kLogbookFileName);
    auto logbook = Logbook::Open(logbookFile);
    if (!logbook) {
        // Only a file of another format is listed as refused. A read or write failure returns its
        // error without naming the file.
        if (logbook.error().code == LogbookError::OtherFormat) {
            opening.Refused.push_back(logbookFile);
        }
        return logbook.error();
    }
    // Taken before the logbook is moved into the recorder.
    opening.LogbookCutBytes = logbook.value().CutBytes();
    Recorder recorder(folder, std::move(airfields), std::move(logbook.value()));
    // Only the newest track is continued; older tracks are never opened here.
    const std::vector<std::string> ids = TrackIds(folder);
    if (!ids.empty()) {
        recorder.Continue(ids.back(), opening);
    }
    return recorder;
}

Recorder::Recorder(std::string folder, std::vector<Airfield> airfields, Logbook logbook)
    : folder_(std::move(folder)), airfields_(std::move(airfields)), logbook_(std::move(logbook)) {}

// The newest track goes on unless its flight has ended; an ended flight the
// logbook lacks is added now.
void Recorder::Continue(const std::string& id, RecordOpening& opening) {
    TrackContents contents;
    auto writer = TrackWriter::Open(TrackFile(folder_, id), contents);
    // A track that can't be opened leaves the recorder with no writer, so the next fix that Record
    // gets starts a new track.
    if (!writer) {
        if (writer.error().code == TrackError::OtherFormat) {
            opening.Refused.push_back(TrackFile(folder_, id));
        }
        return;
    }
    opening.TrackCutBytes = contents.CutBytes;
    // trackId_ and entries_ must be set before the replay below, because Log reads both of them.
    trackId_ = id;
    entries_ = std::move(contents.Entries);
    bool ended = false;
    // Replays every stored entry through the fresh detector so that its state matches the file.
    // Log skips flights the logbook already knows, so reopening the same track never adds a flight
    // twice.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (auto span = detector_.Feed(entries_[i], i)) {
            Log(*span);
            ended = true;
        }
    }
    // An ended flight closes the track: its writer is dropped and the entries and detector are
    // reset, so the next fix starts a new file.
    if (ended) {
        entries_.clear();
        detector_ = FlightDetector{};
    } else {
        writer_ = std::move(writer.value());
    }
}

bool Recorder::StartTrack(std::int64_t utcMilliseconds) {
    const std::string base = TrackId(utcMilliseconds);
    std::string id = base;
    std::error_code error;
    // Tries the base id, then base-2, base-3 and so on until no file has the name. Example: two
    // starts in the same second give "track-20261214-211955" and then "track-20261214-211955-2".
    for (int n = 2; std::filesystem::exists(base::Utf8ToPath(TrackFile(folder_, id)), error); ++n) {
        id = base + "-" + std::to_string(n);
    }
    TrackContents contents;
    auto writer = TrackWriter::Open(TrackFile(folder_, id), contents);
    if (!writer) {
        return false;
    }
    // State changes only after the file has opened, so a failed start leaves the writer, id and
    // entries as they were.
    writer_ = std::move(writer.value());
    trackId_ = id;
    entries_.clear();
    detector_ = FlightDetector{};
    return true;
}

std::optional<LoggedFlight> Recorder::Log(const FlightSpan& span) {
    // The summary is taken from the current entries, so callers must log before clearing them. The
    // flight is returned even when the logbook already knew its id.
    LoggedFlight flight = SummariseFlight(entries_, span, airfields_);
    flight.Id = trackId_;
    if (!logbook_.Knows(flight.Id)) {
        logbook_.Add(flight);
    }
    return flight;
}

std::optional<LoggedFlight> Recorder::Record(const TrackEntry& entry, bool& written) {
    written = true;
    // With no open track, only a fix can start one, and the track is named by that fix's time. A
    // mark is dropped but reported as written; a fix whose track can't be started is reported as
    // not written.
    if (!writer_ && (!entry.IsFix() || !StartTrack(entry.UtcMilliseconds))) {
        written = !entry.IsFix();  // a mark before any track has nothing to mark
        return std::nullopt;
    }
    // The entry reaches the list and the detector only after it is on disk, so memory never holds
    // more than the file.
    written = writer_->Append(entry);
    if (!written) {
        return std::nullopt;
    }
    entries_.push_back(entry);
    // The index is the entry's position in entries_, the same numbering Continue's replay uses.
    const auto span = detector_.Feed(entry, entries_.size() - 1);
    if (!span) {
        return std::nullopt;
    }
    auto flight = Log(*span);
    // The flight's end closes the track. The next fix starts a new file through StartTrack.
    writer_.reset();
    entries_.clear();
    detector_ = FlightDetector{};
    return flight;
}

bool Recorder::Rename(const std::string& id, const std::string& name) {
    return logbook_.Rename(id, name);
}

bool Recorder::Delete(const std::string& id) {
    // The logbook goes first: if it refuses, the track file stays. Removing a track file that is
    // already gone sets no error, so that still counts as success.
    if (!logbook_.Delete(id)) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove(base::Utf8ToPath(TrackFile(folder_, id)), error);
    return !error;
}

}  // namespace quorvel::viewer::record
