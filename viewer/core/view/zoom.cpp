/*
 * Steps between zoom levels 1, 2 and 3, loads the map picture of the new step, sets which zoom
 * commands are visible and redraws the markers on the new canvas. Each call clears the markers,
 * may load a picture, then fits the scroll bars and redraws. The picture kind follows ShowTerrain.
 */
#include "viewer/core/view/zoom.h"

#include "viewer/core/layers/redraw.h"
#include "viewer/core/view/canvas.h"
#include "viewer/core/view/picture_paths.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

void LoadMapOfStep(ViewerState& state, PictureLoader& pictures, std::int16_t zoomLevel) {
    // Any nonzero ShowTerrain picks the terrain picture.
    const MapPicture kind =
        state.LayerFlags.ShowTerrain != 0 ? MapPicture::Terrain : MapPicture::Plain;
    LoadCanvasPicture(state, pictures, MapPicturePath(state.ProgramFolder, zoomLevel, kind));
}

// The markers were cleared for the new picture: the scroll bars fit its size
// before the layers are drawn on it again.
void FitAndRedraw(ViewerState& state) {
    UpdateScrollRanges(state);
    DrawLayers(state, RedrawOrder::ObjectsOnTop);
}

}  // namespace

void ZoomIn(ViewerState& state, PictureLoader& pictures) {
    // The markers are cleared and the layers redrawn even at an end step, where the level does not
    // change.
    ClearMarkers(state.MarkerPool);
    if (state.ZoomLevel == 1) {
        // ZoomLevel changes whether or not the picture loads; a failed load keeps the old canvas
        // picture and size.
        LoadMapOfStep(state, pictures, 2);
        state.Zoom.ZoomOutVisible = true;
        state.ZoomLevel = 2;
    } else if (state.ZoomLevel == 2) {
        LoadMapOfStep(state, pictures, 3);
        // Reaching step 3 hides Zoom in; leaving step 1 shows Zoom out.
        state.Zoom.ZoomInVisible = false;
        state.ZoomLevel = 3;
    }
    FitAndRedraw(state);
}

void ZoomOut(ViewerState& state, PictureLoader& pictures) {
    ClearMarkers(state.MarkerPool);
    if (state.ZoomLevel == 2) {
        LoadMapOfStep(state, pictures, 1);
        state.Zoom.ZoomOutVisible = false;
        state.ZoomLevel = 1;
    } else if (state.ZoomLevel == 3) {
        LoadMapOfStep(state, pictures, 2);
        state.Zoom.ZoomInVisible = true;
        state.ZoomLevel = 2;
    }
    FitAndRedraw(state);
}

}  // namespace quorvel::viewer
