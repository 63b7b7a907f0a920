/*
 * Moves the canvas to a wanted offset through the scroll bars, clamped to their ranges, and pans
 * by a drag's distance. PanBy records which bars moved and passes that to KeepShownCentre, so only
 * the axes that moved update the kept centre.
 */
#include "viewer/core/view/scroll_to.h"

#include <algorithm>
#include <cmath>

#include "viewer/core/view/scroll.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The bar's value that puts the canvas edge nearest to offset.
int ValueFor(const ScrollBarState& bar, double offset) {
    // For example, offset -3000 gives value 2000, and a Maximum of 1500 clamps it to 1500. A
    // positive offset gives a negative value, which is clamped to 0 unless Maximum is negative.
    const double value = std::nearbyint(-offset / kScrollFactor);
    return static_cast<int>(std::clamp(value, static_cast<double>(std::min(0, bar.Maximum)),
                                       static_cast<double>(std::max(0, bar.Maximum))));
}

}  // namespace

bool ScrollCanvasTo(ViewerState& state, MapPoint place) {
    const int vertical = ValueFor(state.VScroll1, place.Top);
    const int horizontal = ValueFor(state.HScroll1, place.Left);
    const bool moved = vertical != state.VScroll1.Value || horizontal != state.HScroll1.Value;
    // Both bars are set even when their values are unchanged, so the canvas offsets are always
    // rewritten from the values.
    ScrollVertical(state, vertical);
    ScrollHorizontal(state, horizontal);
    return moved;
}

bool PanBy(ViewerState& state, double down, double across) {
    const int vertical = state.VScroll1.Value;
    const int horizontal = state.HScroll1.Value;
    // The wanted place is the canvas's current corner plus the drag distance.
    const bool moved =
        ScrollCanvasTo(state, MapPoint{state.Picture2.Top + down, state.Picture2.Left + across});
    KeepShownCentre(state, vertical != state.VScroll1.Value, horizontal != state.HScroll1.Value);
    return moved;
}

}  // namespace quorvel::viewer
