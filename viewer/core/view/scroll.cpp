/*
 * Converts between canvas and viewport sizes and scroll bar values at kScrollFactor twips per
 * unit, and keeps each bar's value inside its range. SetScrollMaximum may clamp the value when it
 * changes a maximum. The callers then call ScrollVertical or ScrollHorizontal so that the canvas
 * offset follows the value.
 */
#include "viewer/core/view/scroll.h"

#include <algorithm>
#include <cmath>

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

std::optional<int> ScrollMaximum(double canvasExtent, double viewportExtent) {
    // For example, a canvas of 9000 and a viewport of 6000 twips give 3000 / 1.5 = 2000. A canvas
    // smaller than the viewport gives a negative maximum.
    const double maximum = std::nearbyint((canvasExtent - viewportExtent) / kScrollFactor);
    if (!(maximum >= -32768 && maximum <= 32767)) {
        return std::nullopt;
    }
    return static_cast<int>(maximum);
}

bool SetScrollMaximum(ScrollBarState& bar, int maximum) {
    bar.Maximum = maximum;
    // A maximum below the minimum 0 turns the range round: values lie between
    // the two.
    const int value = std::clamp(bar.Value, std::min(0, maximum), std::max(0, maximum));
    const bool changed = value != bar.Value;
    bar.Value = value;
    return changed;
}

bool UpdateScrollRanges(ViewerState& state) {
    const auto vertical = ScrollMaximum(state.Picture2.Height, state.Picture1.Height);
    if (!vertical) {
        return false;
    }
    // The vertical bar is fitted and scrolled before the horizontal maximum is checked. An
    // overflowing horizontal maximum therefore returns false after the vertical bar has already
    // changed.
    if (SetScrollMaximum(state.VScroll1, *vertical)) {
        ScrollVertical(state, state.VScroll1.Value);
    }
    const auto horizontal = ScrollMaximum(state.Picture2.Width, state.Picture1.Width);
    if (!horizontal) {
        return false;
    }
    if (SetScrollMaximum(state.HScroll1, *horizontal)) {
        ScrollHorizontal(state, state.HScroll1.Value);
    }
    return true;
}

void ScrollVertical(ViewerState& state, int value) {
    state.VScroll1.Value = value;
    // For example, value 2000 puts the canvas top at -3000 twips.
    state.Picture2.Top = static_cast<float>(-kScrollFactor * value);
}

void ScrollHorizontal(ViewerState& state, int value) {
    state.HScroll1.Value = value;
    state.Picture2.Left = static_cast<float>(-kScrollFactor * value);
}

}  // namespace quorvel::viewer
