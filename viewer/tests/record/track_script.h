#pragma once
// Tracks for tests, written as a script of phases at the link's 2 Hz:
//
//   "G20"   20 s of fixes on the ground     "A300"  300 s in the air
//   "U10"   10 s of fixes without the flag  "L60"   the link lost for 60 s
//   "C"     the simulator closed (a mark, no time passes)
//
// Phases are separated by spaces. The first fix is at kScriptStart; a fix's
// altitude is 0 on the ground and rises by 10 m a second in the air, its
// position moves 0.001° east a second.

#include <cstdint>
#include <string_view>
#include <vector>

#include "viewer/core/record/track_entry.h"

namespace quorvel::viewer::record::testing {

inline constexpr std::int64_t kScriptStart = 1797283195000;  // 2026-12-14 21:19:55 UTC

std::vector<TrackEntry> ScriptedTrack(std::string_view script);

// Seconds from kScriptStart.
double SecondsOf(const TrackEntry& entry);

}  // namespace quorvel::viewer::record::testing
