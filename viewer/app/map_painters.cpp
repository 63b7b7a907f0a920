#include "viewer/app/map_painters.h"

#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer::app {

// Each made in the file named after it.
std::unique_ptr<MapPainter> MakeMapPicturePainter();
std::unique_ptr<MapPainter> MakeMarkerPainter();
std::unique_ptr<MapPainter> MakeLabelPainter();
std::unique_ptr<MapPainter> MakeTerrainNotePainter();
std::unique_ptr<MapPainter> MakeFoundPlacePainter();
std::unique_ptr<MapPainter> MakeRangeRingsPainter();
std::unique_ptr<MapPainter> MakeTrailPainter();
std::unique_ptr<MapPainter> MakeScaleBarPainter();
std::unique_ptr<MapPainter> MakeAircraftPainter();

namespace {

struct PainterOf {
    Stack step;
    std::unique_ptr<MapPainter> (*make)();
};

constexpr PainterOf kPainters[] = {
    {Stack::MapPicture, &MakeMapPicturePainter},    // map_picture_painter.cpp
    {Stack::Markers, &MakeMarkerPainter},           // marker_painter.cpp
    {Stack::Labels, &MakeLabelPainter},             // label_painter.cpp
    {Stack::TerrainNote, &MakeTerrainNotePainter},  // terrain_note_painter.cpp
    {Stack::Found, &MakeFoundPlacePainter},         // found_place_painter.cpp
    {Stack::RangeRings, &MakeRangeRingsPainter},    // range_rings_painter.cpp
    {Stack::Trail, &MakeTrailPainter},              // trail_painter.cpp
    {Stack::ScaleBar, &MakeScaleBarPainter},        // scale_bar_painter.cpp
    {Stack::Aircraft, &MakeAircraftPainter},        // aircraft_painter.cpp
};

}  // namespace

std::vector<std::unique_ptr<MapPainter>> MakeMapPainters() {
    std::vector<std::unique_ptr<MapPainter>> painters(kStackSteps);
    for (const PainterOf& painter : kPainters) {
        painters[static_cast<std::size_t>(painter.step)] = painter.make();
    }
    return painters;
}

}  // namespace quorvel::viewer::app
