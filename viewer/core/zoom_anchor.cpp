/*
 * Keeps one viewport spot over the same place of the map through a zoom step. An anchor stores a
 * viewport position and the fraction of the canvas under it. After ZoomIn or ZoomOut resizes the
 * canvas, ScrollToAnchor moves the canvas so that the same fraction lies under the same viewport
 * position again. CentreAnchor takes the viewport's middle as that spot.
 */
#include "viewer/core/zoom_anchor.h"

#include "viewer/core/scroll_to.h"
#include "viewer/core/viewer_state.h"
#include "viewer/core/zoom.h"

namespace quorvel::viewer {
namespace {

// A canvas of no extent has no point under the spot: its corner is kept.
double Fraction(double offset, double extent) {
    return extent > 0 ? offset / extent : 0;
}

}  // namespace

ViewAnchor AnchorAt(const ViewerState& state, double viewportTop, double viewportLeft) {
    const CanvasState& canvas = state.Picture2;
    // Offsets are taken from the canvas corner. For example, a spot 3000 twips down, with the
    // canvas at top -1000 and height 8000, gives (3000 + 1000) / 8000 = 0.5.
    return ViewAnchor{viewportTop, viewportLeft, Fraction(viewportTop - canvas.Top, canvas.Height),
                      Fraction(viewportLeft - canvas.Left, canvas.Width)};
}

ViewAnchor CentreAnchor(const ViewerState& state) {
    return AnchorAt(state, state.Picture1.Height / 2, state.Picture1.Width / 2);
}

void ScrollToAnchor(ViewerState& state, const ViewAnchor& anchor) {
    const CanvasState& canvas = state.Picture2;
    // This inverts AnchorAt on the canvas's current size. Fraction 0.5 of a canvas now 16000 high,
    // under viewport top 3000, puts the canvas top at 3000 - 8000 = -5000.
    ScrollCanvasTo(state, MapPoint{anchor.ViewportTop - anchor.CanvasDown * canvas.Height,
                                   anchor.ViewportLeft - anchor.CanvasAcross * canvas.Width});
}

void ZoomKeeping(ViewerState& state, PictureLoader& pictures, ZoomDirection direction,
                 const ViewAnchor& anchor) {
    // The anchor must be taken before this call, because AnchorAt reads the canvas's old place and
    // size, while the scroll below uses the new size.
    if (direction == ZoomDirection::In) {
        ZoomIn(state, pictures);
    } else {
        ZoomOut(state, pictures);
    }
    ScrollToAnchor(state, anchor);
}

}  // namespace quorvel::viewer
