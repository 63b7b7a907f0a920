/*
 * Fills the pointer's latitude and longitude labels from ViewerState, each empty while the pointer
 * is still at 0, 0. It passes the aircraft to the status line only when the moving map is not
 * stale and the pointer is on the map.
 */
#include "viewer/app/pointer_readout.h"

#include <optional>

#include "qtshared/qt_text.h"
#include "viewer/app/status_line.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/text/pointer_captions.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

void ShowPointerReadout(const ViewerState& state, const MovingMapState& moving,
                        const Controls& controls, StatusLine& statusLine) {
    // The pointer reads 0, 0 until it has been over the map.
    const GeoPoint pointer{state.PointerLatitude, state.PointerLongitude};
    const bool onMap = IsPosition(pointer);
    controls.label4->setText(
        ToQString(PointerDegreesText(onMap ? std::optional(pointer.Latitude) : std::nullopt)));
    controls.Label6->setText(
        ToQString(PointerDegreesText(onMap ? std::optional(pointer.Longitude) : std::nullopt)));
    const bool known = !moving.Stale && onMap;
    statusLine.ShowPointer(known ? moving.Aircraft : std::nullopt, pointer);
}

}  // namespace quorvel::viewer::app
