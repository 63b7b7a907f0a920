#pragma once
// Takeoffs and landings read from the on-ground flag of a track's fixes.
//
// A change of the flag counts once it has held for kSettleMilliseconds: a
// bounce on landing (back in the air within 10 s) is neither a landing nor a
// takeoff, and a hop on the takeoff roll no takeoff. The takeoff is the
// first fix in the air, the landing the first fix on the ground. A ground
// contact that lasts is a landing even when the aircraft goes again (a
// touch-and-go): the next takeoff begins the next flight. Taxiing without
// taking off is no flight. Fixes without the flag change nothing.
//
// A lost link (EntryKind::LinkLost) changes nothing either: a flight in the
// air continues when fixes come back. When the simulator closes
// (EntryKind::SimulatorClosed) a flight in the air ends at its last fix
// "without landing"; a touchdown not yet settled is taken as the landing.
// The fixes after it start afresh: the first flag read sets the state, and
// only a takeoff seen begins a flight.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "viewer/core/record/track_entry.h"

namespace quorvel::viewer::record {

inline constexpr std::int64_t kSettleMilliseconds = 10000;

enum class FlightEnding {
    Landed,
    WithoutLanding,  // the simulator closed in the air
    InProgress,      // the track ends in the air (or on a touchdown not yet settled)
};

// A flight as indices into its track's entries: from its takeoff fix to its
// landing fix (or its last fix).
struct FlightSpan {
    std::size_t Takeoff = 0;
    std::size_t End = 0;
    FlightEnding Ending = FlightEnding::InProgress;
};

// Fed a track's entries in order, one at a time, with their indices.
class FlightDetector {
  public:
    // A flight that this entry ends (landed or without landing), if any.
    std::optional<FlightSpan> Feed(const TrackEntry& entry, std::size_t index);

    // The flight in the air now: its span so far, ending InProgress.
    std::optional<FlightSpan> Current() const;

  private:
    std::optional<FlightSpan> FeedFix(const TrackEntry& fix, std::size_t index);
    std::optional<FlightSpan> SimulatorClosed();

    std::optional<bool> onGround_;  // the settled state; nothing before the first flag
    std::optional<std::size_t> changeAt_;
    std::int64_t changeTime_ = 0;
    std::optional<std::size_t> takeoff_;
    std::size_t lastFix_ = 0;
};

// The flights of a whole track, the last one possibly still InProgress.
std::vector<FlightSpan> FlightsIn(const std::vector<TrackEntry>& entries);

}  // namespace quorvel::viewer::record
