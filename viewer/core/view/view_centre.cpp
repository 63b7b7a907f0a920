/*
 * Tracks the geographic place the view keeps at its middle in state.KeptCentre, and converts
 * between that place and the canvas offset through the projection. CentreViewOn stores the place
 * before scrolling, so a place the bars can't reach is still kept. KeepShownCentre replaces only
 * the axes that a move by hand changed.
 */
#include "viewer/core/view/view_centre.h"

#include "viewer/core/geometry/projection.h"
#include "viewer/core/view/scroll_to.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

bool HasExtent(const ViewerState& state) {
    return state.Picture2.Width > 0 && state.Picture2.Height > 0;
}

}  // namespace

GeoPoint ShownCentre(const ViewerState& state) {
    // This is the viewport's centre in canvas coordinates: half the viewport minus the canvas's
    // zero-or-negative offset. For example, a viewport height of 6000 and a Top of -3000 give
    // 6000.
    const MapPoint centre{state.Picture1.Height / 2 - state.Picture2.Top,
                          state.Picture1.Width / 2 - state.Picture2.Left};
    return CanvasToGeo(CanvasSize(state), centre);
}

GeoPoint WantedCentre(const ViewerState& state) {
    return state.KeptCentre ? *state.KeptCentre : ShownCentre(state);
}

bool CentreViewOn(ViewerState& state, GeoPoint centre) {
    // Without a positive width and height the canvas has no extent, so nothing is kept or moved.
    if (!HasExtent(state)) {
        return false;
    }
    state.KeptCentre = centre;
    const MapPoint place = GeoToCanvas(CanvasSize(state), centre);
    // This is the canvas offset that brings place to the viewport's middle; ScrollCanvasTo clamps
    // it to the bars' ranges.
    return ScrollCanvasTo(state, MapPoint{state.Picture1.Height / 2 - place.Top,
                                          state.Picture1.Width / 2 - place.Left});
}

bool ShowWantedCentre(ViewerState& state) {
    return CentreViewOn(state, WantedCentre(state));
}

void KeepShownCentre(ViewerState& state, bool down, bool across) {
    if (!HasExtent(state)) {
        return;
    }
    const GeoPoint shown = ShownCentre(state);
    // Starts from the kept place, or the shown one while none is kept, so an axis that did not
    // move keeps its earlier value.
    GeoPoint kept = WantedCentre(state);
    if (down) {
        kept.Latitude = shown.Latitude;
    }
    if (across) {
        kept.Longitude = shown.Longitude;
    }
    state.KeptCentre = kept;
}

}  // namespace quorvel::viewer
