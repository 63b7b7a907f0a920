#pragma once
// The map's layers, one row each: its switch, tool button and View menu item,
// where its caption comes from, how its command works, its drawer and that
// drawer's step in each of the two redraw orders, the marker pictures it
// shows, its painter's step in the canvas's stack and its key in config.ini
// where it has one of its own. The legend follows the switches (legend.h).
//
// Everything that treats layers alike goes through the rows: RedrawLayers
// calls the drawers in the steps they give, ClearLayers and the start switch
// off the map's switches (those without a key), the window builds its layer buttons and menu
// items from them, runs their commands, shows their check marks and their
// captions and stores the switches that have a key.
//
// A new layer is a switch in LayerSwitches, a Layer, a row, and either a
// drawer that adds markers to the pool or a painter at a step of its own in
// Stack (the window's painters: viewer/app/map_painters.cpp).

#include <cstdint>
#include <span>
#include <string_view>

#include "viewer/core/database_layers.h"
#include "viewer/core/language.h"
#include "viewer/core/map_layers.h"

namespace quorvel::viewer {

// Each 0 (off) or 1 (on). The map's six switches belong to the view:
// start-up and "Clear all" set them to 0, and the view kept between runs
// (view_memory.h, section Ansicht) sets them again at start. The view's aids
// after them are the user's settings, kept under their rows' StoredAs.
struct LayerSwitches {
    std::int16_t ShowGrid = 0;
    std::int16_t ShowTerrain = 0;
    std::int16_t ShowWater = 0;
    std::int16_t ShowAirfields = 0;
    std::int16_t ShowObjects = 0;
    std::int16_t ShowCities = 0;
    std::int16_t ShowRangeRings = 0;
    std::int16_t ShowScaleBar = 0;
};

enum class Layer { Grid, Terrain, Cities, Airfields, Objects, Water, RangeRings, ScaleBar };

// The canvas paints from the bottom up, one painter for each step; this is
// the one place that orders them.
enum class Stack {
    MapPicture,   // the plain or terrain map: the paper all else stands on
    Markers,      // the marker pool in its drawers' order, the water overlay over all markers
    Labels,       // the cities' names over every picture, the water overlay's too, to be read
    TerrainNote,  // the terrain map's note that it holds no elevation, over what lies in its corner
    Found,        // the place the search chose, marked over the names that crowd it
    RangeRings,   // distances around the aircraft, over what they measure
    Trail,        // the flown track over the map's content that it crosses
    ScaleBar,     // in the view's corner, over the map it measures
    Aircraft,     // over everything: the pilot's own position is never hidden
};
inline constexpr int kStackSteps = static_cast<int>(Stack::Aircraft) + 1;

// Which of the two database layers that overlap most ends on top: cities over
// airfields and objects, or the other way round. Grid first and water last
// either way.
enum class RedrawOrder {
    CitiesOnTop,   // grid, airfields, objects, cities, water
    ObjectsOnTop,  // grid, cities, airfields, objects, water
};

// How a layer's command works.
enum class LayerKind {
    Markers,     // its drawer adds markers to the pool: the command redraws them all
    MapPicture,  // it is the canvas's picture: the command swaps the picture
    Painted,     // a painter of its own draws it: the command repaints
};

// A drawer's step among RedrawLayers' steps in each order: 3 to 7, after
// ClearMarkers (1) and UpdateScrollRanges (2); 0 for a layer without drawer.
struct DrawerSteps {
    int CitiesOnTop = 0;
    int ObjectsOnTop = 0;
};

// The layer's button in the tool bar's row: its name and left edge (twips);
// no name, no button.
struct LayerButton {
    const char* Name = nullptr;
    double Left = 0;
};

// The layer's item in the View menu. A designed item takes its caption from
// place CaptionPlace of MenuCaptions (and shows BuiltIn until then), and so
// does its button's tooltip; an item added to the design (place 0) has its
// own captions, and its button their text as tooltip.
struct LayerItem {
    const char* Name = nullptr;
    int CaptionPlace = 0;
    const char* BuiltIn = nullptr;
    const char* German = nullptr;
    const char* English = nullptr;
};

// The marker pictures a layer shows: "data/Object_NN.gif" for Typ First to
// Last; none for a layer whose pictures are its own (the grid's spacers, the
// water overlay and the terrain map of each zoom step).
struct TypRange {
    int First = 0;
    int Last = 0;
};

struct LayerRow {
    Layer Id;
    std::int16_t LayerSwitches::*Switch;
    LayerKind Kind;
    RedrawOrder CommandOrder = RedrawOrder::ObjectsOnTop;  // a Markers layer's command's
    void (*Draw)(ViewerState&) = nullptr;                  // a Markers layer's drawer
    DrawerSteps Steps{};
    Stack PaintedIn;
    LayerButton Button{};
    LayerItem Item{};
    TypRange Typs{};
    std::string_view StoredAs{};  // its key in Sprache; "" for a map switch (view_memory.h)
};

// In the View menu's order.
inline constexpr LayerRow kLayerRows[] = {
    {.Id = Layer::Grid,
     .Switch = &LayerSwitches::ShowGrid,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::ObjectsOnTop,
     .Draw = &DrawGrid,
     .Steps = {.CitiesOnTop = 3, .ObjectsOnTop = 3},
     .PaintedIn = Stack::Markers,
     .Button = {"cmd_ViewGrid", 840},
     .Item = {"mnu_ViewGrid", 12, "Grid einblenden"}},
    {.Id = Layer::Terrain,
     .Switch = &LayerSwitches::ShowTerrain,
     .Kind = LayerKind::MapPicture,
     .PaintedIn = Stack::MapPicture,
     .Button = {"cmd_ViewTerrain", 1180},
     .Item = {"mnu_ViewTerrain", 13, "Terrain einblenden"}},
    {.Id = Layer::Cities,
     .Switch = &LayerSwitches::ShowCities,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::CitiesOnTop,
     .Draw = &DrawCities,
     .Steps = {.CitiesOnTop = 6, .ObjectsOnTop = 4},
     .PaintedIn = Stack::Markers,
     .Button = {"cmd_SetCity", 2180},
     .Item = {"mnu_ViewCity", 14, "Städte einblenden"},
     .Typs = {17, 19}},
    {.Id = Layer::Airfields,
     .Switch = &LayerSwitches::ShowAirfields,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::CitiesOnTop,
     .Draw = &DrawAirfields,
     .Steps = {.CitiesOnTop = 4, .ObjectsOnTop = 5},
     .PaintedIn = Stack::Markers,
     .Button = {"cmd_SetAirport", 2500},
     .Item = {"mnu_view_airfields", 15, "View Airfields"},
     .Typs = {11, 16}},
    {.Id = Layer::Objects,
     .Switch = &LayerSwitches::ShowObjects,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::ObjectsOnTop,
     .Draw = &DrawObjects,
     .Steps = {.CitiesOnTop = 5, .ObjectsOnTop = 6},
     .PaintedIn = Stack::Markers,
     .Button = {"cmd_SetObjects", 2840},
     .Item = {"mnu_ViewObjects", 16, "Hindernisse einblenden"},
     .Typs = {1, 10}},
    // Added to the design: a button on the designed place of the hidden
    // cmd_ViewWater, and a menu item.
    {.Id = Layer::Water,
     .Switch = &LayerSwitches::ShowWater,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::ObjectsOnTop,
     .Draw = &DrawWater,
     .Steps = {.CitiesOnTop = 7, .ObjectsOnTop = 7},
     .PaintedIn = Stack::Markers,
     .Button = {"cmd_ViewWater", 1520},
     .Item = {.Name = "mnu_ViewWater", .German = "Gewässer einblenden", .English = "View Water"}},
    {.Id = Layer::RangeRings,
     .Switch = &LayerSwitches::ShowRangeRings,
     .Kind = LayerKind::Painted,
     .PaintedIn = Stack::RangeRings,
     .Item = {.Name = "mnu_RangeRings", .German = "Entfernungsringe", .English = "Range Rings"},
     .StoredAs = "RangeRings"},
    {.Id = Layer::ScaleBar,
     .Switch = &LayerSwitches::ShowScaleBar,
     .Kind = LayerKind::Painted,
     .PaintedIn = Stack::ScaleBar,
     .Item = {.Name = "mnu_ScaleBar", .German = "Maßstab", .English = "Scale Bar"},
     .StoredAs = "ScaleBar"},
};

const LayerRow& RowOf(Layer layer);

// The caption of an item added to the design, in language.
inline const char* OwnCaption(const LayerItem& item, Language language) {
    return language == Language::German ? item.German : item.English;
}

// The layer's switch among the LayerFlags.
std::int16_t& LayerSwitch(LayerSwitches& flags, Layer layer);
bool LayerOn(const LayerSwitches& flags, Layer layer);

// Start-up and ClearLayers: every switch of the run 0; those config.ini
// keeps stay.
void SwitchRunLayersOff(LayerSwitches& flags);

}  // namespace quorvel::viewer
