#pragma once
// The flight record as the window keeps it (viewer/core/record): opened at
// start-up in the record folder the environment names, fed each tick's
// reading, and the trail of the map drawn from it so that the trail
// outlives the window. What went wrong, or was repaired, it says once as a
// line for the status line; a record that can't be opened is no record this
// run, and everything else goes on without it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "simlink/core/aircraft.h"
#include "simlink/core/link_keeper.h"
#include "viewer/core/language.h"
#include "viewer/core/record/recorder.h"

namespace quorvel::viewer {
struct MovingMapState;
}  // namespace quorvel::viewer

namespace quorvel::viewer::app {

class FlightRecorder {
  public:
    // folder: the record's folder; nothing where there is no documents
    // folder. airfields: the object database's, to name a flight's ends.
    FlightRecorder(std::optional<std::string> folder, std::vector<record::Airfield> airfields);

    // The record, while it is open.
    record::Recorder* Record() { return recorder_ ? &*recorder_ : nullptr; }

    // A tick's reading at utcMilliseconds: a fix where it has a position;
    // without one, a mark once per outage: LinkLost, and SimulatorClosed
    // once the status says the simulator is gone. Gives the flight the
    // entry ended.
    std::optional<record::LoggedFlight> Tick(const simlink::AircraftReading& reading,
                                             simlink::LinkStatus status,
                                             std::int64_t utcMilliseconds);

    // The map's trail from the record's current track (the trail since the
    // last flight ended, kept across restarts), broken at its end: what
    // was flown while the window was closed is not known.
    void DrawTrail(MovingMapState& moving) const;

    // The line to say once (what opening found, or that a write failed),
    // in language; nothing when there is nothing (new) to say.
    std::optional<std::string> TakeNotice(Language language);

  private:
    void ContinueOutage();
    void Write(const record::TrackEntry& entry, std::optional<record::LoggedFlight>& ended);

    std::optional<record::Recorder> recorder_;
    bool noDocuments_ = false;
    bool refused_ = false;  // the logbook is of another format
    record::RecordOpening opening_;
    bool openingSaid_ = false;
    bool writeFailed_ = false;  // said once, the first time
    bool writeFailureSaid_ = false;
    // The marks written since the last fix: none, the link lost, the
    // simulator gone (which comes after a link lost, never before).
    enum class Outage { None, LinkLost, Closed };
    Outage outage_ = Outage::None;
};

}  // namespace quorvel::viewer::app
