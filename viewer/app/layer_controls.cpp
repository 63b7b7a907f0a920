/*
 * Keeps one constant row per map layer, holding its View item name, its tool button name and the
 * button's left edge in twips, or a painter maker for the painted layers. ControlOf looks a
 * layer's row up by its Layer value.
 */
#include "viewer/app/layer_controls.h"

#include <algorithm>

namespace quorvel::viewer::app {

std::unique_ptr<MapPainter> MakeRangeRingsPainter();  // range_rings_painter.cpp
std::unique_ptr<MapPainter> MakeScaleBarPainter();    // scale_bar_painter.cpp
std::unique_ptr<MapPainter> MakeRoutePainter();       // route_painter.cpp

namespace {

// Rows with a button give their fields in order. The painted layers name only their item and
// painter, which leaves ButtonName null and ButtonLeft 0.
constexpr LayerControl kLayerControls[] = {
    {Layer::Grid, "mnu_ViewGrid", "cmd_ViewGrid", 840},
    {Layer::Terrain, "mnu_ViewTerrain", "cmd_ViewTerrain", 1180},
    {Layer::Cities, "mnu_ViewCity", "cmd_SetCity", 2180},
    {Layer::Airfields, "mnu_view_airfields", "cmd_SetAirport", 2500},
    {Layer::Objects, "mnu_ViewObjects", "cmd_SetObjects", 2840},
    // On the designed place of the hidden cmd_ViewWater.
    {Layer::Water, "mnu_ViewWater", "cmd_ViewWater", 1520},
    {.Id = Layer::RangeRings, .ItemName = "mnu_RangeRings", .MakePainter = &MakeRangeRingsPainter},
    {.Id = Layer::ScaleBar, .ItemName = "mnu_ScaleBar", .MakePainter = &MakeScaleBarPainter},
    {.Id = Layer::Route, .ItemName = "mnu_ViewRoute", .MakePainter = &MakeRoutePainter},
};

}  // namespace

const LayerControl& ControlOf(Layer layer) {
    // Searches by Id through the member projection and returns the first match, so each layer
    // asked for needs a row here.
    return *std::ranges::find(kLayerControls, layer, &LayerControl::Id);
}

}  // namespace quorvel::viewer::app
