#pragma once
// Zooming that keeps its place: the geographic point under a spot of the
// viewport (its centre for the zoom commands, the pointer for the wheel)
// stays under that spot. The map's frame is linear in degrees on every zoom
// step, so a fraction of the canvas is the same geographic point on each.

namespace quorvel::viewer {

struct ViewerState;
class PictureLoader;

struct ViewAnchor {
    double ViewportTop = 0;  // twips in the viewport
    double ViewportLeft = 0;
    double CanvasDown = 0;  // fraction of the canvas's height under that spot
    double CanvasAcross = 0;
};

// The anchor at a spot of the viewport (twips).
ViewAnchor AnchorAt(const ViewerState& state, double viewportTop, double viewportLeft);
// The anchor at the viewport's centre, on the place kept for it
// (view_centre.h).
ViewAnchor CentreAnchor(const ViewerState& state);

// Scrolls the anchor's point back under its spot, as near as the scroll
// bars' ranges allow; the place that puts at the view's centre is kept.
void ScrollToAnchor(ViewerState& state, const ViewAnchor& anchor);

enum class ZoomDirection { In, Out };

// ZoomIn or ZoomOut, then the anchor's point back under its spot.
void ZoomKeeping(ViewerState& state, PictureLoader& pictures, ZoomDirection direction,
                 const ViewAnchor& anchor);

}  // namespace quorvel::viewer
