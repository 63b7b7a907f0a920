/*
 * Decides whether the view scrolls after the aircraft: only when its place in the viewport leaves
 * the middle band on either axis does the view move, and then it is centred on the aircraft.
 */
#include "viewer/core/aircraft/follow.h"

#include <cmath>

#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

bool InsideMiddle(double offsetInViewport, double viewportExtent) {
    // kFollowMiddle 0.5 in a viewport 8000 high gives half 2000, so offsets from 2000 to 6000 are
    // inside.
    const double half = viewportExtent * kFollowMiddle / 2;
    return std::abs(offsetInViewport - viewportExtent / 2) <= half;
}

}  // namespace

std::optional<MapPoint> FollowPlace(const ViewerState& state, MapPoint aircraft) {
    const ViewportState& view = state.Picture1;
    const double top = state.Picture2.Top + aircraft.Top;
    const double left = state.Picture2.Left + aircraft.Left;
    if (InsideMiddle(top, view.Height) && InsideMiddle(left, view.Width)) {
        return std::nullopt;
    }
    // Picture2 plus the aircraft's canvas point is its offset in the viewport, so this corner puts
    // it at the centre: with height 8000 and Top 10000 the corner's Top is -6000.
    return MapPoint{view.Height / 2 - aircraft.Top, view.Width / 2 - aircraft.Left};
}

bool FollowAircraft(ViewerState& state, MapPoint aircraft) {
    // CentreViewOn runs only when FollowPlace answers with a place; the canvas point goes back to
    // degrees for it.
    return FollowPlace(state, aircraft) &&
           CentreViewOn(state, CanvasToGeo(CanvasSize(state), aircraft));
}

}  // namespace quorvel::viewer
