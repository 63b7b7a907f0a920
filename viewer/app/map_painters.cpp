/*
 * Builds the canvas's painter list as a vector with one slot per Stack step, indexed by that step.
 * The fixed painters from kPainters are placed first. Then each Painted row of the layer table
 * gets the painter made by its control. A step that neither source names stays a null pointer.
 */
#include "viewer/app/map_painters.h"

#include "viewer/app/layer_controls.h"
#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer::app {

// Each made in the file named after it; a Painted layer's painter comes with
// its controls (layer_controls.cpp).
std::unique_ptr<MapPainter> MakeMapPicturePainter();
std::unique_ptr<MapPainter> MakeMarkerPainter();
std::unique_ptr<MapPainter> MakeLabelPainter();
std::unique_ptr<MapPainter> MakeTerrainNotePainter();
std::unique_ptr<MapPainter> MakeFoundPlacePainter();
std::unique_ptr<MapPainter> MakeLogbookFlightPainter();
std::unique_ptr<MapPainter> MakeTrailPainter();
std::unique_ptr<MapPainter> MakeAircraftPainter();

namespace {

// Pairs a Stack step with the function that makes its painter; make is called once for each
// MakeMapPainters call.
struct PainterOf {
    Stack step;
    std::unique_ptr<MapPainter> (*make)();
};

constexpr PainterOf kPainters[] = {
    {Stack::MapPicture, &MakeMapPicturePainter},       // map_picture_painter.cpp
    {Stack::Markers, &MakeMarkerPainter},              // marker_painter.cpp
    {Stack::Labels, &MakeLabelPainter},                // label_painter.cpp
    {Stack::TerrainNote, &MakeTerrainNotePainter},     // terrain_note_painter.cpp
    {Stack::Found, &MakeFoundPlacePainter},            // found_place_painter.cpp
    {Stack::LoggedFlight, &MakeLogbookFlightPainter},  // logbook_flight_painter.cpp
    {Stack::Trail, &MakeTrailPainter},                 // trail_painter.cpp
    {Stack::Aircraft, &MakeAircraftPainter},           // aircraft_painter.cpp
};

}  // namespace

std::vector<std::unique_ptr<MapPainter>> MakeMapPainters() {
    // Sized up front and filled by index, so the order of either table doesn't matter and the
    // result runs in Stack's order.
    std::vector<std::unique_ptr<MapPainter>> painters(kStackSteps);
    for (const PainterOf& painter : kPainters) {
        painters[static_cast<std::size_t>(painter.step)] = painter.make();
    }
    for (const LayerRow& row : kLayerRows) {
        // Runs after the fixed painters, so a layer painting into a step that kPainters also names
        // replaces that painter.
        if (row.Kind == LayerKind::Painted) {
            painters[static_cast<std::size_t>(row.PaintedIn)] = ControlOf(row.Id).MakePainter();
        }
    }
    return painters;
}

}  // namespace quorvel::viewer::app
