#pragma once
// The simulator link as the window runs it: opened at start and by the
// Connect command (a dead link replaced at once), read on each tick of
// Timer2 through the keeper that survives the simulator, at most one
// exchange long. Each reading moves the aircraft on the map (moving_map.h)
// and shows the link's state and the readouts in the status line. The icon
// is painted whether the link opens or not: a link that fails keeps it off
// the map through the readings.

#include <functional>
#include <memory>

#include "simlink/core/aircraft.h"
#include "simlink/core/link.h"
#include "simlink/core/link_keeper.h"
#include "simlink/core/position.h"
#include "simlink/core/transport.h"

namespace quorvel::viewer::app {

class MovingMap;
class StatusLine;

class AircraftLink final {
  public:
    AircraftLink(std::unique_ptr<simlink::Transport> transport, MovingMap& movingMap,
                 StatusLine& statusLine);

    // The first opening, at the end of the start-up.
    void Start();
    // The Connect command.
    void Reconnect();
    // Timer2.
    void Tick();
    // Called after each tick's reading, with the link's state then (the
    // flight record).
    using ReadingListener =
        std::function<void(const simlink::AircraftReading& reading, simlink::LinkStatus status)>;
    void ListenToReadings(ReadingListener listener) { listener_ = std::move(listener); }

    simlink::LinkState& Link() { return link_; }

  private:
    void ShowLink();

    MovingMap& movingMap_;
    StatusLine& statusLine_;
    simlink::LinkState link_;
    simlink::LinkKeeper keeper_;
    simlink::PositionTexts positionTexts_;  // the readers' texts; the map takes the numbers
    ReadingListener listener_;
};

}  // namespace quorvel::viewer::app
