#pragma once
// The layers that need no database: the degree grid, the water overlay, the
// terrain background and the command that clears everything.

namespace quorvel::viewer {

struct ViewerState;
class PictureLoader;

// With ShowGrid 1: 8 latitude markers at the left edge (48 to 55) and 9
// longitude markers at the top edge (7 to 15).
void DrawGrid(ViewerState& state);
// With ShowWater 1: one marker with the water overlay of the ZoomLevel at 0, 0.
void DrawWater(ViewerState& state);
// ShowTerrain = 1 and the terrain map of the ZoomLevel as canvas picture.
void ShowTerrainPicture(ViewerState& state, PictureLoader& pictures);
// The plain map of the ZoomLevel, the six switches of the run 0, no markers.
void ClearLayers(ViewerState& state, PictureLoader& pictures);

}  // namespace quorvel::viewer
