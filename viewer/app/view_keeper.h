#pragma once
// The view remembered from one run to the next (view_memory.h) as the window
// holds it: its frame on the desktop (and maximized), the zoom step, the
// place at the view's centre, the layers and following the aircraft.

#include <QRect>
#include <QWidget>

#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/config/view_memory.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

// A desktop area (pixels) in twips.
TwipRect ScreenArea(const QRect& desktop);

// The window's first outer size (twips) without a remembered one: the
// designed 9000 x 12000, grown to show the whole map of the zoom step shown
// (Germany at step 1) where the screen's area holds that, else as designed.
TwipSize OpeningSize(const ViewerState& state, const TwipRect& screen);

// The window's outer frame in pixels from a remembered place.
QRect FramePixels(const WindowPlace& place);

// The view as the window shows it now; frame is its outer frame while not
// maximized (pixels).
ViewMemory ViewNow(QRect frame, bool maximized, const ViewerState& state,
                   const MovingMapState& moving);

// The geographic point at the viewport's centre as shown.
GeoPoint ViewCentre(const ViewerState& state);

}  // namespace quorvel::viewer::app
