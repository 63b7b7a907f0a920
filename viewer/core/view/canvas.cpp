/*
 * Makes a picture file the canvas picture and takes its size from the window's PictureLoader.
 */
#include "viewer/core/view/canvas.h"

#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {

bool LoadCanvasPicture(ViewerState& state, PictureLoader& pictures, const std::string& path) {
    // An empty path or a failed load returns false before any field of state.Picture2 changes, so
    // the canvas keeps its old picture and size.
    if (path.empty()) {
        return false;
    }
    const auto size = pictures.Load(path);
    if (!size) {
        return false;
    }
    state.Picture2.Picture = path;
    state.Picture2.Width = size->Width;
    state.Picture2.Height = size->Height;
    return true;
}

}  // namespace quorvel::viewer
