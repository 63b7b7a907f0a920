// Noticing a simulator that went away and finding the next one.

#include "simlink/core/link_keeper.h"

#include <algorithm>

namespace quorvel::simlink {

namespace {

using std::chrono::milliseconds;

// The wait is stored so Search can double it after a failure; nextSearch is an absolute time on
// the keeper's clock.
void SearchAgainIn(LinkKeeper& keeper, milliseconds wait) {
    keeper.searchWait = wait;
    keeper.nextSearch = keeper.Now() + wait;
}

// After a loss the next search waits the base interval rather than running at once.
void LoseLink(LinkState& link, LinkKeeper& keeper) {
    CloseLink(link);
    keeper.Status = LinkStatus::Searching;
    keeper.PositionStale = true;
    SearchAgainIn(keeper, keeper.timing.every);
}

// No send of the exchange got through: the window is gone or its owner hangs.
bool NotReached(const LinkOutcome& outcome) {
    // Only send failures count as a vanished simulator; other errors, such as BadAnswer, keep the
    // link open.
    return !outcome && (outcome.error().code == LinkResult::SendFailed ||
                        outcome.error().code == LinkResult::SendFailedNoError);
}

// ResetLink and OpenLink, each exchange of the open allowed one short try.
LinkOutcome OpenBriefly(LinkState& link, const SearchTiming& timing) {
    // The full timing is restored after the open, so only the open's exchanges are shortened; with
    // the defaults that means one 500 ms try instead of ten 2000 ms ones.
    const LinkTiming exchange = link.timing;
    link.timing.sendTries = 1;
    link.timing.sendTimeoutMs = std::min(exchange.sendTimeoutMs, timing.probeTimeoutMs);
    ResetLink(link);
    const LinkOutcome opened = TryOpenLink(link, 0);
    link.timing = exchange;
    return opened;
}

bool Search(LinkState& link, LinkKeeper& keeper) {
    const LinkOutcome opened = OpenBriefly(link, keeper.timing);
    if (opened) {
        keeper.Status = LinkStatus::Connected;
        // Resetting the wait means a later loss starts its backoff afresh.
        keeper.searchWait = keeper.timing.every;
        return true;
    }
    // With no window there is no backoff. Otherwise, with every 2000 and slowest 8000, the waits
    // run 4000 and then 8000 and stay at 8000.
    if (opened.error().code == LinkResult::NoWindow) {
        keeper.Status = LinkStatus::NotRunning;
        SearchAgainIn(keeper, keeper.timing.every);
    } else {
        keeper.Status = LinkStatus::Searching;
        const milliseconds longer = std::max(keeper.searchWait * 2, keeper.timing.every);
        SearchAgainIn(keeper, std::min(longer, keeper.timing.slowest));
    }
    return false;
}

bool SimulatorThere(LinkState& link) {
    // This checks only that the window exists, without sending any message.
    return LinkOpen(link) && link.transport->WindowExists(link.windowHandle);
}

}  // namespace

std::chrono::milliseconds SteadyMilliseconds() {
    return std::chrono::duration_cast<milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

bool StartLink(LinkState& link, LinkKeeper& keeper) {
    // The first failing search doubles from every rather than from a leftover wait.
    keeper.searchWait = keeper.timing.every;
    return Search(link, keeper);
}

AircraftReading TickLink(LinkState& link, LinkKeeper& keeper, PositionTexts& texts) {
    keeper.PositionStale = true;
    // With no link, a search runs only when it is due; if it opens a link, the tick goes straight
    // on to the exchange.
    if (!LinkOpen(link) && (keeper.Now() < keeper.nextSearch || !Search(link, keeper))) {
        return {};
    }
    if (!SimulatorThere(link)) {
        LoseLink(link, keeper);
        return {};
    }
    keeper.Status = LinkStatus::Connected;
    AircraftReading reading;
    // Any other failure keeps the link, and this tick's reading is empty.
    if (NotReached(ReadAircraft(link, reading, texts))) {
        LoseLink(link, keeper);
        return {};
    }
    // Stale is cleared only when a sane position was read.
    keeper.PositionStale = !reading.Position;
    return reading;
}

bool ConnectLink(LinkState& link, LinkKeeper& keeper) {
    // A dead link is closed so its handles are released, and the search then runs at once,
    // regardless of nextSearch.
    if (SimulatorThere(link)) {
        return false;
    }
    CloseLink(link);
    return Search(link, keeper);
}

}  // namespace quorvel::simlink
