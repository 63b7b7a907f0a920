#pragma once
// The map's layers, one row each, and the one place a layer is described:
// its switch, how its command works, its drawer and that drawer's step in
// each of the two redraw orders, its painter's step in the canvas's stack,
// the marker pictures it shows, its piece of the legend, its captions, and
// where config.ini keeps it.
//
// Everything that treats layers alike goes through the rows: RedrawLayers
// calls the drawers in the steps they give, ClearLayers switches off the
// map's layers, LegendFor composes the legend from their pieces, the
// settings read and write their keys (viewer/core/config), and the window
// builds its layer buttons and menu items, runs their commands, shows their
// check marks and their captions. The window's own half of a row (its
// widgets' names, its button's place, its painter) stands in
// viewer/app/layer_controls.cpp.
//
// Adding a layer: the viewer's README ("Adding a layer") lists the files.

#include <cstdint>
#include <span>
#include <string_view>

#include "viewer/core/config/config_keys.h"
#include "viewer/core/language.h"
#include "viewer/core/layers/database_layers.h"
#include "viewer/core/layers/layer_switches.h"
#include "viewer/core/layers/map_layers.h"

namespace quorvel::viewer {

// The canvas paints from the bottom up, one painter for each step; this is
// the one place that orders them.
enum class Stack {
    MapPicture,   // the plain or terrain map: the paper all else stands on
    Markers,      // the marker pool in its drawers' order, the water overlay over all markers
    Labels,       // the cities' names over every picture, the water overlay's too, to be read
    TerrainNote,  // the terrain map's note that it holds no elevation, over what lies in its corner
    Found,        // the place the search chose, marked over the names that crowd it
    Route,       // the flight plan over the map's content, under what is measured from the aircraft
    RangeRings,  // distances around the aircraft, over what they measure
    LoggedFlight,  // a flight of the logbook, under the live trail that may cross it
    Trail,         // the flown track over the map's content that it crosses
    ScaleBar,      // in the view's corner, over the map it measures
    Aircraft,      // over everything: the pilot's own position is never hidden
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

// The layer's item in the View menu and its button's tooltip. A designed
// item takes its caption from place CaptionPlace of MenuCaptions (and shows
// BuiltIn until then); an item added to the design (place 0) has its own
// captions.
struct LayerCaptions {
    int CaptionPlace = 0;
    const char* BuiltIn = nullptr;
    const char* German = nullptr;
    const char* English = nullptr;
};

// Which layers "Clear all" switches off: the map's content, not the view's
// aids.
enum class LayerGroup { Map, Aid };

// Where config.ini keeps the layer's switch, "1" or "0".
struct KeptAs {
    std::string_view Section;
    std::string_view Key;
};

// The layer's part of the legend (legend.h): a piece of the map's strip, a
// group of the markers' key (at its place, top to bottom), or what it
// changes of the map's own pieces: the background they are drawn for, the
// river drawn as the overlay.
enum class LegendRole { None, MapEntry, MarkerGroup, Background, River };
struct LegendPiece {
    LegendRole Role = LegendRole::None;
    std::string_view Piece;  // "Legend_<piece>_de.gif"; a background's suffix
    int Place = 0;           // a marker group's, from the top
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
    LayerCaptions Item{};
    TypRange Typs{};
    LegendPiece Legend{};
    LayerGroup Group = LayerGroup::Map;
    KeptAs Kept{};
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
     .Item = {12, "Grid einblenden"},
     .Legend = {LegendRole::MapEntry, "grid"},
     .Kept = {kViewSection, "ShowGrid"}},
    {.Id = Layer::Terrain,
     .Switch = &LayerSwitches::ShowTerrain,
     .Kind = LayerKind::MapPicture,
     .PaintedIn = Stack::MapPicture,
     .Item = {13, "Terrain einblenden"},
     .Legend = {LegendRole::Background, "_terrain"},
     .Kept = {kViewSection, "ShowTerrain"}},
    {.Id = Layer::Cities,
     .Switch = &LayerSwitches::ShowCities,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::CitiesOnTop,
     .Draw = &DrawCities,
     .Steps = {.CitiesOnTop = 6, .ObjectsOnTop = 4},
     .PaintedIn = Stack::Markers,
     .Item = {14, "Städte einblenden"},
     .Typs = {17, 19},
     .Legend = {LegendRole::MarkerGroup, "cities", 3},
     .Kept = {kViewSection, "ShowCities"}},
    {.Id = Layer::Airfields,
     .Switch = &LayerSwitches::ShowAirfields,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::CitiesOnTop,
     .Draw = &DrawAirfields,
     .Steps = {.CitiesOnTop = 4, .ObjectsOnTop = 5},
     .PaintedIn = Stack::Markers,
     .Item = {15, "View Airfields"},
     .Typs = {11, 16},
     .Legend = {LegendRole::MarkerGroup, "airfields", 2},
     .Kept = {kViewSection, "ShowAirfields"}},
    {.Id = Layer::Objects,
     .Switch = &LayerSwitches::ShowObjects,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::ObjectsOnTop,
     .Draw = &DrawObjects,
     .Steps = {.CitiesOnTop = 5, .ObjectsOnTop = 6},
     .PaintedIn = Stack::Markers,
     .Item = {16, "Hindernisse einblenden"},
     .Typs = {1, 10},
     .Legend = {LegendRole::MarkerGroup, "obstacles", 1},
     .Kept = {kViewSection, "ShowObjects"}},
    // Added to the design: a button on the designed place of the hidden
    // cmd_ViewWater (layer_controls.cpp), and a menu item.
    {.Id = Layer::Water,
     .Switch = &LayerSwitches::ShowWater,
     .Kind = LayerKind::Markers,
     .CommandOrder = RedrawOrder::ObjectsOnTop,
     .Draw = &DrawWater,
     .Steps = {.CitiesOnTop = 7, .ObjectsOnTop = 7},
     .PaintedIn = Stack::Markers,
     .Item = {.German = "Gewässer einblenden", .English = "View Water"},
     .Legend = {LegendRole::River, "river_overlay"},
     .Kept = {kViewSection, "ShowWater"}},
    {.Id = Layer::RangeRings,
     .Switch = &LayerSwitches::ShowRangeRings,
     .Kind = LayerKind::Painted,
     .PaintedIn = Stack::RangeRings,
     .Item = {.German = "Entfernungsringe", .English = "Range Rings"},
     .Group = LayerGroup::Aid,
     .Kept = {kLanguageSection, "RangeRings"}},
    {.Id = Layer::ScaleBar,
     .Switch = &LayerSwitches::ShowScaleBar,
     .Kind = LayerKind::Painted,
     .PaintedIn = Stack::ScaleBar,
     .Item = {.German = "Maßstab", .English = "Scale Bar"},
     .Group = LayerGroup::Aid,
     .Kept = {kLanguageSection, "ScaleBar"}},
    // The flight plan's route, when a plan is open (viewer/core/plan).
    {.Id = Layer::Route,
     .Switch = &LayerSwitches::ShowRoute,
     .Kind = LayerKind::Painted,
     .PaintedIn = Stack::Route,
     .Item = {.German = "Flugroute", .English = "Route"},
     .Group = LayerGroup::Aid,
     .Kept = {kLanguageSection, "Route"}},
};

const LayerRow& RowOf(Layer layer);

// The caption of an item added to the design, in language.
inline const char* OwnCaption(const LayerCaptions& item, Language language) {
    return language == Language::German ? item.German : item.English;
}

// The layer's switch among the LayerFlags.
std::int16_t& LayerSwitch(LayerSwitches& flags, Layer layer);
bool LayerOn(const LayerSwitches& flags, Layer layer);

// ClearLayers: every switch of the map's layers 0; the view's aids stay.
void SwitchMapLayersOff(LayerSwitches& flags);

}  // namespace quorvel::viewer
