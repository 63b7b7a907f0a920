#pragma once
// The aircraft on the map: its icon's place, its flown trail and, when asked
// for, the view following it. The window owns one MovingMapState beside the
// ViewerState; its moving map (viewer/app/moving_map.h) feeds it the
// simulator's readings and the user's follow choice, its painters show it.

#include <optional>
#include <string>

#include "viewer/core/aircraft/trail.h"
#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct ViewerState;

// Flieger, the aircraft's icon: its size and its designed place (corner, twips
// on the canvas), where it stands until the first reading.
inline constexpr TwipSize kAircraftIconSize{315, 315};
inline constexpr MapPoint kAircraftDesignedCorner{3600, 2160};

// A flight of the logbook shown on the map beside the live trail: its
// track's line and its two ends (takeoff, landing). Id tells one flight
// from another.
struct ShownFlight {
    std::string Id;
    Trail Track;
    GeoPoint From;
    GeoPoint To;
};

struct MovingMapState {
    bool Follow = false;
    Trail Track;
    // The aircraft's last position read; (0, 0), off the map, while none has
    // been read yet; nothing before the first reading.
    std::optional<GeoPoint> Aircraft;
    // Its true heading at that position (degrees); nothing before the first.
    std::optional<double> HeadingDegrees;
    // The last reading gave no position (the link down, the simulator gone):
    // the icon and the trail show the aircraft as it was last seen.
    bool Stale = true;
    // The flight chosen in the logbook; nothing while none is.
    std::optional<ShownFlight> Flight;
};

// A position of exactly 0, 0 is what a simulator without a flight answers
// (and what a failed read leaves): no position, not a place in the Gulf of
// Guinea.
bool IsPosition(GeoPoint position);

// A reading of the simulator: its position and true heading where they were
// read sane, nothing where not. A position moves the icon to it, onto the
// trail and, while following, the view after it. None leaves the icon where
// it was, stale, and breaks the trail there; before any position it puts the
// icon off the map. True when the view scrolled.
bool AircraftAt(ViewerState& state, MovingMapState& map, std::optional<GeoPoint> position,
                std::optional<double> trueHeadingDegrees = std::nullopt);

// The icon's corner on a canvas of size canvas: centred on the aircraft's
// exact place, or at its designed place before the first reading.
MapPoint AircraftIconCorner(TwipSize canvas, const MovingMapState& map);

// How far the icon is turned (degrees clockwise from the map's up, 0 to
// 360): the way the aircraft's true heading runs on a canvas of size canvas
// at its position. The frame is linear in degrees, so a mile east-west takes
// another length on the map than a mile north-south, and a heading between
// the cardinal ones runs a few degrees off its number there. North before a
// heading was read.
double IconTurnDegrees(TwipSize canvas, const MovingMapState& map);

}  // namespace quorvel::viewer
