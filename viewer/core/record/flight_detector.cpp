// The state of the on-ground flag, settled over kSettleMilliseconds.

#include "viewer/core/record/flight_detector.h"

namespace quorvel::viewer::record {

// A lost link returns nothing and leaves everything, lastFix_ included, as it was. The return
// after the switch covers values outside the enum.
std::optional<FlightSpan> FlightDetector::Feed(const TrackEntry& entry, std::size_t index) {
    switch (entry.Kind) {
        case EntryKind::Fix:
            return FeedFix(entry, index);
        case EntryKind::SimulatorClosed:
            return SimulatorClosed();
        case EntryKind::LinkLost:
            return std::nullopt;
    }
    return std::nullopt;
}

// A fix without the flag still becomes the last fix. The first flag read only sets the state, so a
// track that begins in the air begins no flight. A change is pending from its first fix and
// settles at a later fix with the same flag at least kSettleMilliseconds on. Air at t = 0 (index
// 5) and again at t = 10000 (index 9) makes 5 the takeoff. A settled landing with no takeoff seen
// ends nothing.
std::optional<FlightSpan> FlightDetector::FeedFix(const TrackEntry& fix, std::size_t index) {
    if (!fix.OnGround) {
        lastFix_ = index;
        return std::nullopt;
    }
    std::optional<FlightSpan> ended;
    if (!onGround_) {
        onGround_ = *fix.OnGround;
    } else if (*fix.OnGround == *onGround_) {
        changeAt_.reset();  // a bounce, or a hop: the change didn't hold
    } else if (!changeAt_) {
        changeAt_ = index;
        changeTime_ = fix.UtcMilliseconds;
    } else if (fix.UtcMilliseconds - changeTime_ >= kSettleMilliseconds) {
        onGround_ = *fix.OnGround;
        if (!*onGround_) {
            takeoff_ = *changeAt_;
        } else if (takeoff_) {
            ended = FlightSpan{*takeoff_, *changeAt_, FlightEnding::Landed};
            takeoff_.reset();
        }
        changeAt_.reset();
    }
    lastFix_ = index;
    return ended;
}

// With a takeoff noted the settled state is air, so a pending change can only be a touchdown. The
// whole detector is then reset.
std::optional<FlightSpan> FlightDetector::SimulatorClosed() {
    std::optional<FlightSpan> ended;
    if (takeoff_) {
        const bool touchedDown = changeAt_.has_value();
        ended = FlightSpan{*takeoff_, touchedDown ? *changeAt_ : lastFix_,
                           touchedDown ? FlightEnding::Landed : FlightEnding::WithoutLanding};
    }
    *this = FlightDetector{};
    return ended;
}

std::optional<FlightSpan> FlightDetector::Current() const {
    if (!takeoff_) {
        return std::nullopt;
    }
    return FlightSpan{*takeoff_, lastFix_, FlightEnding::InProgress};
}

// Each ended flight is added as it ends, and a flight still in the air after the last entry is
// added last.
std::vector<FlightSpan> FlightsIn(const std::vector<TrackEntry>& entries) {
    FlightDetector detector;
    std::vector<FlightSpan> flights;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto ended = detector.Feed(entries[i], i)) {
            flights.push_back(*ended);
        }
    }
    if (auto current = detector.Current()) {
        flights.push_back(*current);
    }
    return flights;
}

}  // namespace quorvel::viewer::record
