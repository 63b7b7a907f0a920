#pragma once
// The flight record as the window keeps it: every entry appended to the
// current track file as it comes, flights found in the track as it grows,
// and each flight that ends added to the logbook.
//
// The record's folder holds the logbook (logbook.h) and one track file per
// flight: a track starts with the first entry after the last flight's end
// (so it holds the taxi out, the flight and the landing roll) and ends with
// its flight's landing, or the end without landing; a track without a
// takeoff is no flight and stays in the logbook's sight only as the trail.
// A flight's id is its track file's name without the extension, the UTC time
// of the track's first entry ("track-20261214-211955"). Deleting a flight
// marks it deleted in the logbook and then removes its track file.
//
// Opening continues the newest track: a viewer that crashed, or was closed,
// in the air picks up the same flight when it starts again. A flight that
// ended in that track but never reached the logbook (a crash between the
// two) is added then.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "viewer/core/record/airfields.h"
#include "viewer/core/record/flight_detector.h"
#include "viewer/core/record/logbook.h"
#include "viewer/core/record/track_file.h"

namespace quorvel::viewer::record {

inline constexpr std::string_view kTrackExtension = ".qtr";

// What opening found to say once: tails cut back, files refused.
struct RecordOpening {
    std::uint64_t TrackCutBytes = 0;    // of the newest track
    std::uint64_t LogbookCutBytes = 0;  // of the logbook
    std::vector<std::string> Refused;   // files of another format, left alone
};

// A track's file name (UTF-8 path) in folder for a flight id.
std::string TrackFile(const std::string& folder, const std::string& id);

// The id of a track starting at a UTC time: "track-YYYYMMDD-HHMMSS".
std::string TrackId(std::int64_t utcMilliseconds);

// The ids of the track files in folder, oldest first.
std::vector<std::string> TrackIds(const std::string& folder);

class Recorder {
  public:
    // Opens the record in folder (created when missing). Fails when the
    // folder can't be made or the logbook can't be opened (refused: another
    // format); a newest track that is refused is left alone and the next
    // entry starts a new one.
    static base::Result<Recorder, LogbookError> Open(const std::string& folder,
                                                     std::vector<Airfield> airfields,
                                                     RecordOpening& opening);

    // Appends one entry (a fix, or a mark that the link is down or the
    // simulator gone) to the current track, starting one when there is
    // none. Gives the flight that this entry ended, as added to the logbook.
    // False in written when the entry couldn't be written.
    std::optional<LoggedFlight> Record(const TrackEntry& entry, bool& written);

    // The current track's entries (the trail since the last flight ended)
    // and the flight in the air, if any.
    const std::vector<TrackEntry>& CurrentTrack() const { return entries_; }
    std::optional<FlightSpan> FlightInTheAir() const { return detector_.Current(); }

    const Logbook& Flights() const { return logbook_; }
    bool Rename(const std::string& id, const std::string& name);
    // The flight is marked deleted in the logbook, then its track removed.
    // The window asks the user first.
    bool Delete(const std::string& id);

    const std::string& Folder() const { return folder_; }

  private:
    Recorder(std::string folder, std::vector<Airfield> airfields, Logbook logbook);
    void Continue(const std::string& id, RecordOpening& opening);
    bool StartTrack(std::int64_t utcMilliseconds);
    std::optional<LoggedFlight> Log(const FlightSpan& span);

    std::string folder_;
    std::vector<Airfield> airfields_;
    Logbook logbook_;
    std::optional<TrackWriter> writer_;
    std::string trackId_;
    std::vector<TrackEntry> entries_;
    FlightDetector detector_;
};

}  // namespace quorvel::viewer::record
