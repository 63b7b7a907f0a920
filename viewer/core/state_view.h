#pragma once
// The objects of one chosen state on top of the map.

#include <cstdint>
#include <optional>

namespace quorvel::viewer {

struct ViewerState;

// The objects of the chosen state on top of the map (no switch, no clearing).
// selectedTypNr is the chosen entry's number, nothing when none is chosen.
// A row that can't be read is skipped.
void DrawStateObjects(ViewerState& state, std::optional<std::int32_t> selectedTypNr);

}  // namespace quorvel::viewer
