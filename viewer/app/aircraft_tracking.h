#pragma once
// The tick of Timer2: the aircraft's position read from the simulator and
// projected onto the map canvas, where the window puts the icon Flieger.

#include <optional>

#include "simlink/core/link.h"
#include "simlink/core/position.h"
#include "viewer/core/map_point.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

// The icon's place on the canvas, twips.
struct IconPlace {
    double Top = 0;
    double Left = 0;
    std::optional<GeoPoint> Position;  // the position read, when both texts are numbers
};

// Both texts brought to the system's decimal separator, read as numbers and
// projected. When either text can't be read the projection isn't made and
// MapTop/MapLeft keep the last projection's values, so the icon stays where
// it was. Gives MapTop and MapLeft.
IconPlace ProjectAircraft(ViewerState& state, const simlink::PositionTexts& texts);

// The whole tick: both readers (one exchange each), then ProjectAircraft.
IconPlace TrackAircraft(ViewerState& state, simlink::LinkState& link,
                        simlink::PositionTexts& texts);

}  // namespace quorvel::viewer::app
