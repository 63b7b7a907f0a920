/*
 * Connects the simulator link to the map and the status line. Start and Reconnect open the link
 * through the keeper and show its state. Each Tick reads the aircraft, hands its position and
 * heading to the moving map, refreshes both status line parts and passes the reading on with the
 * keeper's status. The link, keeper and position texts are members that every call shares.
 */
#include "viewer/app/aircraft_link.h"

#include <optional>

#include "viewer/app/moving_map.h"
#include "viewer/app/status_line.h"

namespace quorvel::viewer::app {

AircraftLink::AircraftLink(std::unique_ptr<simlink::Transport> transport, MovingMap& movingMap,
                           StatusLine& statusLine)
    : movingMap_(movingMap), statusLine_(statusLine), link_(std::move(transport)) {}

void AircraftLink::Start() {
    (void)simlink::StartLink(link_, keeper_);
    ShowLink();
}

void AircraftLink::Reconnect() {
    (void)simlink::ConnectLink(link_, keeper_);
    ShowLink();
}

void AircraftLink::Tick() {
    const simlink::AircraftReading reading = simlink::TickLink(link_, keeper_, positionTexts_);
    std::optional<GeoPoint> position;
    // A reading without a position gives the map an empty optional, while the heading is passed
    // either way.
    if (reading.Position) {
        position = GeoPoint{reading.Position->Latitude, reading.Position->Longitude};
    }
    movingMap_.AircraftRead(position, reading.HeadingDegrees);
    ShowLink();
    statusLine_.ShowAircraft(reading);
    if (listener_) {
        listener_(reading, keeper_.Status);
    }
}

void AircraftLink::ShowLink() {
    statusLine_.ShowLink(keeper_.Status, link_.SimulatorVersion);
}

}  // namespace quorvel::viewer::app
