#pragma once
// The place the view is to show in its middle, kept in degrees. A resize or
// a zoom step puts the canvas so that this place comes to the viewport's
// centre, as near as the scroll bars allow, and keeps the place itself: a
// view that the map's edge held back at one size or step finds its place
// again at the next. A move by hand (a scroll bar, a drag, the keys) makes
// what it shows the place, on the axis it moved.

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct ViewerState;

// The geographic point at the viewport's centre as the canvas lies now.
GeoPoint ShownCentre(const ViewerState& state);

// The place kept for the view's centre; the shown one while none is kept.
GeoPoint WantedCentre(const ViewerState& state);

// Keeps centre as the view's place and scrolls the canvas to it; true when a
// bar moved. A canvas without extent has no place: nothing changes.
bool CentreViewOn(ViewerState& state, GeoPoint centre);

// Scrolls the canvas to the kept place (after a resize or a new picture).
bool ShowWantedCentre(ViewerState& state);

// After a move by hand: the shown centre's latitude (down) and longitude
// (across) become the kept place's, each where that axis moved.
void KeepShownCentre(ViewerState& state, bool down = true, bool across = true);

}  // namespace quorvel::viewer
