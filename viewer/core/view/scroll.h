#pragma once
// The scroll bars move the canvas by 1.5 twips per unit of their value.

#include <optional>

namespace quorvel::viewer {

struct ViewerState;
struct ScrollBarState;

inline constexpr double kScrollFactor = 1.5;

// (canvas extent - viewport extent) / 1.5 rounded; nothing when outside the
// 16-bit range.
std::optional<int> ScrollMaximum(double canvasExtent, double viewportExtent);

// Gives bar a new maximum; a value beyond it is brought into range (true
// when the value changed).
bool SetScrollMaximum(ScrollBarState& bar, int maximum);

// Fits both bars to the canvas: the vertical first; when its maximum overflows
// neither bar changes (false). A lowered value moves the canvas.
bool UpdateScrollRanges(ViewerState& state);

// The Change/Scroll handlers: the bar's value and the canvas's place.
void ScrollVertical(ViewerState& state, int value);
void ScrollHorizontal(ViewerState& state, int value);

}  // namespace quorvel::viewer
