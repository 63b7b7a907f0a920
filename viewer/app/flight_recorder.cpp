/*
 * Wraps a record::Recorder opened on the documents folder. Each Tick turns a reading with a valid
 * position into a fix. Otherwise it may write one outage marker, and it returns any flight the
 * recorder reports as ended. Problems with opening or writing are kept as flags, and TakeNotice
 * hands each out once in the chosen language. DrawTrail rebuilds the moving map's track from the
 * recorder's current track.
 */
#include "viewer/app/flight_recorder.h"

#include <utility>

#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/record/flight_on_map.h"

namespace quorvel::viewer::app {
namespace {

using record::EntryKind;
using record::TrackEntry;

// Only German picks the first text; any other language gets English.
std::string Choose(Language language, const char* german, const char* english) {
    return language == Language::German ? german : english;
}

// What opening found, in language; nothing when all was well.
std::optional<std::string> OpeningNotice(const record::RecordOpening& opening, Language language) {
    // A cut end plus refused files a and b gives the cut-back text, "; ", then the left-alone text
    // followed by "a, b".
    std::string text;
    if (opening.TrackCutBytes > 0 || opening.LogbookCutBytes > 0) {
        text = Choose(language, "Flugaufzeichnung: ein beschädigtes Ende wurde abgeschnitten",
                      "Flight record: a damaged end was cut back");
    }
    if (!opening.Refused.empty()) {
        text += text.empty() ? "" : "; ";
        text += Choose(language, "Flugaufzeichnung: fremde Dateien übergangen: ",
                       "Flight record: files of another format left alone: ");
        text += opening.Refused.front();
        for (std::size_t i = 1; i < opening.Refused.size(); ++i) {
            text += ", " + opening.Refused[i];
        }
    }
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

FlightRecorder::FlightRecorder(std::optional<std::string> folder,
                               std::vector<record::Airfield> airfields) {
    // Without a folder nothing is recorded; the flag lets TakeNotice say why.
    if (!folder) {
        noDocuments_ = true;
        return;
    }
    // opening_ is handed to Open and later turned into text by OpeningNotice.
    auto opened = record::Recorder::Open(*folder, std::move(airfields), opening_);
    if (opened) {
        recorder_.emplace(std::move(opened).value());
        // Restores the outage state so that a continued track already ending in a marker isn't
        // marked again.
        ContinueOutage();
    } else {
        refused_ = true;
    }
}

std::optional<record::LoggedFlight> FlightRecorder::Tick(const simlink::AircraftReading& reading,
                                                         simlink::LinkStatus status,
                                                         std::int64_t utcMilliseconds) {
    std::optional<record::LoggedFlight> ended;
    // Without a recorder every tick is ignored and no flight ends.
    if (!recorder_) {
        return ended;
    }
    TrackEntry entry;
    entry.UtcMilliseconds = utcMilliseconds;
    // A reading counts as a fix only when its position passes IsPosition; otherwise it is handled
    // as an outage.
    const bool hasPosition =
        reading.Position && IsPosition({reading.Position->Latitude, reading.Position->Longitude});
    if (hasPosition) {
        // Any fix clears the outage, so the next loss is marked afresh.
        outage_ = Outage::None;
        entry.Kind = EntryKind::Fix;
        entry.Position = {reading.Position->Latitude, reading.Position->Longitude};
        entry.AltitudeMetres = reading.AltitudeMetres;
        entry.GroundSpeedMetresPerSecond = reading.GroundSpeedMetresPerSecond;
        entry.HeadingDegrees = reading.HeadingDegrees;
        entry.OnGround = reading.OnGround;
        Write(entry, ended);
        return ended;
    }
    // Nothing to break before the first fix of a track. A link lost is
    // marked once; the simulator found gone (often a few ticks later) once
    // more, since that ends a flight in the air.
    const Outage now =
        status == simlink::LinkStatus::NotRunning ? Outage::Closed : Outage::LinkLost;
    // A marker is written only when now compares greater than the outage already marked, and never
    // before a track's first fix. Repeated ticks of the same outage write nothing.
    if (now > outage_ && !recorder_->CurrentTrack().empty()) {
        outage_ = now;
        entry.Kind = now == Outage::Closed ? EntryKind::SimulatorClosed : EntryKind::LinkLost;
        Write(entry, ended);
    }
    return ended;
}

// A track continued after a restart may end in an outage already marked.
void FlightRecorder::ContinueOutage() {
    const std::vector<TrackEntry>& track = recorder_->CurrentTrack();
    if (!track.empty() && track.back().Kind == EntryKind::SimulatorClosed) {
        outage_ = Outage::Closed;
    } else if (!track.empty() && track.back().Kind == EntryKind::LinkLost) {
        outage_ = Outage::LinkLost;
    }
}

void FlightRecorder::Write(const TrackEntry& entry, std::optional<record::LoggedFlight>& ended) {
    // Record may clear written; once a write fails, writeFailed_ stays set for good.
    bool written = true;
    ended = recorder_->Record(entry, written);
    writeFailed_ = writeFailed_ || !written;
}

std::optional<std::string> FlightRecorder::TakeNotice(Language language) {
    // The opening's notice is considered on the first call only, and at most one of the three is
    // given. When none applies, the same call can still report a write failure.
    if (!openingSaid_) {
        openingSaid_ = true;
        if (noDocuments_) {
            return Choose(language, "Keine Flugaufzeichnung: kein Dokumente-Ordner",
                          "No flight record: there is no documents folder");
        }
        if (refused_) {
            return Choose(language,
                          "Keine Flugaufzeichnung: logbook.txt ist kein Flugbuch oder nicht lesbar",
                          "No flight record: logbook.txt is no logbook or can't be read");
        }
        if (auto notice = OpeningNotice(opening_, language)) {
            return notice;
        }
    }
    // A write failure is reported once, however many writes fail afterwards.
    if (writeFailed_ && !writeFailureSaid_) {
        writeFailureSaid_ = true;
        return Choose(language, "Die Flugaufzeichnung konnte nicht geschrieben werden",
                      "The flight record could not be written");
    }
    return std::nullopt;
}

void FlightRecorder::DrawTrail(MovingMapState& moving) const {
    // Cleared first, so without a recorder the map shows no trail.
    moving.Track.Clear();
    if (!recorder_) {
        return;
    }
    record::AddEntries(recorder_->CurrentTrack(), moving.Track);
    moving.Track.Break();
}

}  // namespace quorvel::viewer::app
