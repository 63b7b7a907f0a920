#pragma once
// The flight's two rooms beside the map: the flight plan (its menu, its
// route, flown on each reading) and the flight record (each reading kept on
// disk, the logbook's menu, the flight chosen there shown on the map). The
// window builds them, hands them each reading of the link and its language.

#include <functional>
#include <memory>
#include <optional>

#include "simlink/core/aircraft.h"
#include "simlink/core/link_keeper.h"
#include "viewer/app/plan_menu.h"
#include "viewer/app/viewer_environment.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/language.h"

class QMainWindow;
class QMenu;
namespace quorvel::viewer::record {
struct LoggedFlight;
}  // namespace quorvel::viewer::record

namespace quorvel::viewer::app {

class FlightRecorder;
class FlightsMenu;
class StatusLine;

class FlightRooms final {
  public:
    // The plan's menu goes before help in window's menu bar.
    FlightRooms(QMainWindow& window, QMenu& help, ViewerState& state, StatusLine& statusLine,
                PlanShell plan);
    ~FlightRooms();
    FlightRooms(const FlightRooms&) = delete;
    FlightRooms& operator=(const FlightRooms&) = delete;

    // Once the object database is open, which names the flights' ends: the
    // record opened in environment's folder, the map's trail drawn from it,
    // and the logbook's menu; the flight chosen in the logbook goes into
    // moving's Flight.
    void StartRecord(const ViewerEnvironment& environment, MovingMapState& moving);
    // Each reading of the link: the plan flown, the reading recorded.
    void AircraftRead(const simlink::AircraftReading& reading, simlink::LinkStatus status);
    void ShowLanguage(Language language);

    PlanMenu& Plan() { return plan_; }

  private:
    bool ShowFlight(const std::optional<record::LoggedFlight>& flight);

    QMainWindow& window_;
    QMenu& help_;
    ViewerState& state_;
    StatusLine& statusLine_;
    MapCanvas& canvas_;
    std::function<void()> viewMoved_;
    MovingMapState* moving_ = nullptr;  // from StartRecord on
    PlanMenu plan_;
    std::unique_ptr<FlightRecorder> recorder_;  // from StartRecord on
    std::unique_ptr<FlightsMenu> flightsMenu_;  // from StartRecord on
};

}  // namespace quorvel::viewer::app
