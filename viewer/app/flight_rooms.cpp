/*
 * Holds the flight plan's menu and, from StartRecord on, the flight recorder and the flights menu,
 * and hands each link reading to both. The plan is built in the constructor, so AircraftRead flies
 * it even before any record exists. The recorder, the flights menu and the moving-map pointer are
 * set only in StartRecord. AircraftRead and ShowLanguage check for them, and ShowFlight is reached
 * only through the flights menu StartRecord creates. A flight chosen in the logbook comes back
 * through ShowFlight, which puts it into the moving map's Flight.
 */
#include "viewer/app/flight_rooms.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "viewer/app/flight_recorder.h"
#include "viewer/app/flights_menu.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/status_line.h"
#include "viewer/core/record/airfields.h"
#include "viewer/core/record/flight_on_map.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

// canvas_ and viewMoved_ are read out of plan before plan_ takes it by move; they are declared
// before plan_, so they are initialised first.
FlightRooms::FlightRooms(QMainWindow& window, QMenu& help, ViewerState& state,
                         StatusLine& statusLine, PlanShell plan)
    : window_(window),
      help_(help),
      state_(state),
      statusLine_(statusLine),
      canvas_(plan.Canvas),
      viewMoved_(plan.ViewMoved),
      plan_(*window.menuBar(), help.menuAction(), state, std::move(plan)) {}

FlightRooms::~FlightRooms() = default;

void FlightRooms::StartRecord(const ViewerEnvironment& environment, MovingMapState& moving) {
    // The trail is drawn as soon as the recorder opens, from the track it kept across restarts.
    recorder_ =
        std::make_unique<FlightRecorder>(environment.RecordFolder, record::ReadAirfields(state_));
    recorder_->DrawTrail(moving);
    moving_ = &moving;
    // The menu gets Record(), which is null when the record couldn't be opened, so the logbook
    // item is then disabled.
    flightsMenu_ = std::make_unique<FlightsMenu>(
        *window_.menuBar(), &help_, window_, recorder_->Record(), environment.Logbook,
        [this](const std::optional<record::LoggedFlight>& flight) { return ShowFlight(flight); });
}

void FlightRooms::AircraftRead(const simlink::AircraftReading& reading,
                               simlink::LinkStatus status) {
    std::optional<GeoPoint> position;
    if (reading.Position) {
        position = GeoPoint{reading.Position->Latitude, reading.Position->Longitude};
    }
    // The plan is flown on every reading, with a position only when the reading has one, whether
    // or not a record exists.
    plan_.AircraftRead(position, reading.GroundSpeedMetresPerSecond);
    if (!recorder_) {
        return;
    }
    // Tick returns a flight only when an entry ended one; only then is the logbook told to relist.
    if (recorder_->Tick(reading, status, QDateTime::currentMSecsSinceEpoch())) {
        flightsMenu_->FlightLogged();
    }
    // Asked after every tick, so a notice from opening or a failed write shows on the next
    // reading.
    if (const auto notice = recorder_->TakeNotice(state_.Language)) {
        statusLine_.ShowNotSaved(*notice, "");
    }
}

// The view centred on a flight newly shown (following stops, or it would
// take the view away at once); a flight no longer shown only leaves the map.
bool FlightRooms::ShowFlight(const std::optional<record::LoggedFlight>& flight) {
    // An empty id stands for no flight on either side, so hiding what is hidden, or showing the
    // flight already shown, changes nothing and counts as success.
    const std::string id = flight ? flight->Id : std::string();
    const std::string shown = moving_->Flight ? moving_->Flight->Id : std::string();
    if (id == shown) {
        return true;
    }
    record::Recorder* record = recorder_->Record();
    // With no record the map shows no flight, even when one was asked for.
    moving_->Flight =
        flight && record ? record::FlightOnMap(record->Folder(), *flight) : std::nullopt;
    if (moving_->Flight) {
        (void)CentreViewOn(state_, record::FlightMiddle(*moving_->Flight));
        viewMoved_();
    } else {
        canvas_.LiveLayersChanged();
    }
    // False only when a flight was asked for but couldn't be put on the map.
    return !flight || moving_->Flight.has_value();
}

void FlightRooms::ShowLanguage(Language language) {
    plan_.ShowLanguage(language);
    if (flightsMenu_) {
        flightsMenu_->ShowLanguage(language);
    }
}

}  // namespace quorvel::viewer::app
