#pragma once
// Keeping the link across the simulator's restarts. The window owns one
// LinkKeeper beside its LinkState and hands both to these functions: at
// start-up StartLink, on every tick of the 500 ms timer TickLink, on the
// Connect command ConnectLink. What they give the window: the aircraft's
// sane values, Status for the connection indicator and PositionStale for
// the icon.
//
// A simulator has gone when its window has (checked before each exchange,
// at no cost) or when an exchange's every send failed (a window that hangs:
// the one exchange keeps its full limit of tries, once). The link is then
// closed, and from then on the keeper looks for a simulator at a calm pace
// (Search: ResetLink, OpenLink), opening a new link by itself when one
// answers. A search never waits long: with no window it costs nothing, and
// a window found gets one short try per exchange (probeTimeoutMs) instead of
// the exchange's ten long ones. A window that doesn't give a link (hanging,
// or still loading) is asked ever more seldom, up to every timing.slowest.

#include <chrono>
#include <functional>

#include "simlink/core/aircraft.h"
#include "simlink/core/link.h"
#include "simlink/core/position.h"

namespace quorvel::simlink {

enum class LinkStatus {
    NotRunning,  // the last search found no simulator window
    Searching,   // no link: just lost, or a window was found that gave none yet
    Connected,   // a link is open; link.SimulatorVersion is the simulator's
};

// Monotonic milliseconds; tests drive their own.
using LinkClock = std::function<std::chrono::milliseconds()>;
std::chrono::milliseconds SteadyMilliseconds();

struct SearchTiming {
    std::chrono::milliseconds every{2000};
    std::chrono::milliseconds slowest{8000};
    std::uint32_t probeTimeoutMs = 500;
};

struct LinkKeeper {
    LinkClock Now = SteadyMilliseconds;
    SearchTiming timing;

    LinkStatus Status = LinkStatus::NotRunning;
    // True until a tick reads a sane position, and again from each tick that
    // reads none (the link down, the exchange failed, the position not sane).
    bool PositionStale = true;

    std::chrono::milliseconds nextSearch{0};
    std::chrono::milliseconds searchWait{0};  // grows while a window gives no link
};

// Start-up: a search at once (ResetLink, OpenLink). True when a link is open.
bool StartLink(LinkState& link, LinkKeeper& keeper);

// One tick: on an open link, one exchange for the aircraft (a gone simulator
// closes the link); without one, a search when it is due and, if it opens a
// link, the exchange at once. The reading is empty when nothing sane came.
AircraftReading TickLink(LinkState& link, LinkKeeper& keeper, PositionTexts& texts);

// The Connect command. A link whose simulator is still there stays open and
// unchanged and gives false, as before; a dead one is closed, and then, as
// for no link, a search runs at once. True when it opened a link.
bool ConnectLink(LinkState& link, LinkKeeper& keeper);

}  // namespace quorvel::simlink
