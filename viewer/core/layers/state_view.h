#pragma once
// The objects of one chosen state on top of the map.

#include <cstdint>
#include <optional>
#include <string>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"

namespace quorvel::viewer {

struct ViewerState;

// The objects of the chosen state on top of the map (no switch, no clearing).
// selectedTypNr is the chosen entry's number, nothing when none is chosen.
// A row that can't be read is skipped. Types 1 to 4 have pictures of their
// own, every other type picture 5.
void DrawStateObjects(ViewerState& state, std::optional<std::int32_t> selectedTypNr);

// The state view the window offers: the chosen state's objects in their own
// kinds' pictures (types 1 to 10; any other picture 5), kept across redraws
// and zoom steps (RedrawStateView) until it is left; the view is centred on
// the middle of the objects. Their number, 0 when the state has none.
int ShowStateView(ViewerState& state, std::int32_t typNr);

// The shown state's objects again after the pool was rebuilt; nothing while
// no state is shown.
void RedrawStateView(ViewerState& state);

// The state view ends; the next redraw draws the map without it.
void LeaveStateView(ViewerState& state);

// The line the window shows while a state is shown: which state and how to
// leave; "" while none is.
std::string StateViewLine(const ViewerState& state, Language language);
// The caption of the command that leaves the state view.
std::string_view LeaveStateViewText(Language language);

}  // namespace quorvel::viewer
