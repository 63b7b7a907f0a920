#pragma once
// Following the aircraft as a moving map does: while it stays inside the
// middle part of the viewport the view holds still; once it leaves, the view
// scrolls to bring it back to the centre.

#include <optional>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct ViewerState;

// The share of the viewport's width and height, about its centre, inside
// which the aircraft may move without the view scrolling.
inline constexpr double kFollowMiddle = 0.5;

// Where the canvas must go (its corner in the viewport) to centre the
// aircraft (an exact point on the canvas); nothing while it is inside the
// middle part.
std::optional<MapPoint> FollowPlace(const ViewerState& state, MapPoint aircraft);

// Scrolls the view after the aircraft when FollowPlace asks for it; true when
// a scroll bar moved.
bool FollowAircraft(ViewerState& state, MapPoint aircraft);

}  // namespace quorvel::viewer
