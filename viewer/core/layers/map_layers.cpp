/*
 * Draws the layers that need no database into the marker pool and swaps the canvas's map picture.
 * The drawers return early unless their switch is 1, so RedrawLayers can call them whatever the
 * switches hold.
 */
#include "viewer/core/layers/map_layers.h"

#include "viewer/core/database/number_text.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/layers/state_view.h"
#include "viewer/core/view/canvas.h"
#include "viewer/core/view/picture_paths.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

std::string GridToolTip(const char* axis, int degrees) {
    return std::string(axis) + DegreesText(degrees);
}

}  // namespace

void DrawGrid(ViewerState& state) {
    if (state.LayerFlags.ShowGrid != 1) {
        return;
    }
    MarkerPoolModel& pool = state.MarkerPool;
    // Starts one past the south edge, so the south edge itself gets no marker and the north edge
    // does; the longitude loop treats the west and east edges the same way.
    for (int latitude = static_cast<int>(kSouthEdge) + 1; latitude <= static_cast<int>(kNorthEdge);
         ++latitude) {
        // Only the projected Top is used; the longitude of 0 merely fills the call, since the
        // marker sits at left 0.
        const MapPoint place = ProjectToMap(state, latitude, 0);
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, kGridLatitudePicture);
        PlaceMarker(pool, n, place.Top, 0, GridToolTip("Latitude: ", latitude));
    }
    for (int longitude = static_cast<int>(kWestEdge) + 1; longitude <= static_cast<int>(kEastEdge);
         ++longitude) {
        const MapPoint place = ProjectToMap(state, 0, longitude);
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, kGridLongitudePicture);
        PlaceMarker(pool, n, 0, place.Left, GridToolTip("Longitude: ", longitude));
    }
}

void DrawWater(ViewerState& state) {
    if (state.LayerFlags.ShowWater != 1) {
        return;
    }
    const int n = NewMarkerSlot(state.MarkerPool);
    SetMarkerPicture(state.MarkerPool, n, WaterPicturePath(state.ZoomLevel));
    PlaceMarker(state.MarkerPool, n, 0, 0);
    // PictureOnly keeps the overlay out of MarkerGrid's pointer look-ups, so the full-map picture
    // does not cover the markers beneath it for At and PictureAt.
    state.MarkerPool.At(n).PictureOnly = true;
}

void ShowTerrainPicture(ViewerState& state, PictureLoader& pictures) {
    state.LayerFlags.ShowTerrain = 1;
    LoadCanvasPicture(state, pictures,
                      MapPicturePath(state.ProgramFolder, state.ZoomLevel, MapPicture::Terrain));
}

void ClearLayers(ViewerState& state, PictureLoader& pictures) {
    LoadCanvasPicture(
        state, pictures,
        MapPicturePath(state.ProgramFolder, state.ZoomLevel, MapPicture::PlainLowerCase));
    SwitchMapLayersOff(state.LayerFlags);
    // The pool is emptied outright rather than redrawn: with every map layer off, no drawer would
    // add a marker, and the aids are painted rather than pooled.
    ClearMarkers(state.MarkerPool);
    // Clearing everything leaves the state view too: its markers are gone.
    LeaveStateView(state);
}

}  // namespace quorvel::viewer
