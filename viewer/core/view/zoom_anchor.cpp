#include "viewer/core/view/zoom_anchor.h"

#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/view/zoom.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// A canvas of no extent has no point under the spot: its corner is kept.
double Fraction(double offset, double extent) {
    return extent > 0 ? offset / extent : 0;
}

}  // namespace

ViewAnchor AnchorAt(const ViewerState& state, double viewportTop, double viewportLeft) {
    const CanvasState& canvas = state.Picture2;
    return ViewAnchor{viewportTop, viewportLeft, Fraction(viewportTop - canvas.Top, canvas.Height),
                      Fraction(viewportLeft - canvas.Left, canvas.Width)};
}

// The kept place, not the shown one: where the map's edge held the view
// back, the next step still finds the place.
ViewAnchor CentreAnchor(const ViewerState& state) {
    const CanvasState& canvas = state.Picture2;
    const MapPoint centre = GeoToCanvas(CanvasSize(state), WantedCentre(state));
    return ViewAnchor{state.Picture1.Height / 2, state.Picture1.Width / 2,
                      Fraction(centre.Top, canvas.Height), Fraction(centre.Left, canvas.Width)};
}

// The anchor's point under its spot puts a place at the view's centre, which
// is kept even where the bars can't bring it there.
void ScrollToAnchor(ViewerState& state, const ViewAnchor& anchor) {
    const CanvasState& canvas = state.Picture2;
    const MapPoint centre{
        anchor.CanvasDown * canvas.Height + state.Picture1.Height / 2 - anchor.ViewportTop,
        anchor.CanvasAcross * canvas.Width + state.Picture1.Width / 2 - anchor.ViewportLeft};
    CentreViewOn(state, CanvasToGeo(CanvasSize(state), centre));
}

void ZoomKeeping(ViewerState& state, PictureLoader& pictures, ZoomDirection direction,
                 const ViewAnchor& anchor) {
    if (direction == ZoomDirection::In) {
        ZoomIn(state, pictures);
    } else {
        ZoomOut(state, pictures);
    }
    ScrollToAnchor(state, anchor);
}

}  // namespace quorvel::viewer
