#pragma once
// The viewer's module-wide state, owned by the window and passed by reference
// to the free functions of the core. Places and sizes are twips.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/core/database/field_value.h"
#include "viewer/core/database/object_database.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"
#include "viewer/core/layers/layer_switches.h"
#include "viewer/core/layers/marker_pool.h"

namespace quorvel::viewer {

// Picture2: the map canvas inside the viewport. It takes the size of the
// picture loaded into it; Top and Left are its place inside the viewport.
struct CanvasState {
    std::string Picture;  // full path of the map picture shown; "" before the first
    double Width = 40095;
    double Height = 47055;
    double Top = 0;
    double Left = 0;
};

// Picture1: the viewport that clips the canvas.
struct ViewportState {
    double Width = 6615;
    double Height = 8295;
};

// A scroll bar with 16-bit values; minimum 0.
struct ScrollBarState {
    int Maximum = 32765;
    int Value = 0;
};

struct ZoomButtons {
    bool ZoomInVisible = true;    // cmd_ZoomIn
    bool ZoomOutVisible = false;  // cmd_ZoomOut
};

// An entry of the state chooser ComboLand: the state's name and its number.
struct StateEntry {
    std::string Name;
    std::int32_t TypNr = 0;
};

inline constexpr const char* kStateChooserText = "Bundesland wählen";
inline constexpr const char* kStateChooserFilledText = "Bitte Bundesland auswählen";

// The state view while it is shown (state_view.h): the state's number and
// how many of its objects it shows.
struct StateView {
    std::int32_t TypNr = 0;
    int Objects = 0;
};

struct StateChooser {
    std::vector<StateEntry> Entries;
    std::string Text = kStateChooserText;
};

// A place of MenuCaptions: nothing yet, or a value read from the database
// (which may be null).
using MenuCaption = std::optional<FieldValue>;

struct ViewerState {
    std::string ProgramFolder;  // the folder of the running program, no trailing separator

    Connection ObjectDatabase;
    Recordset ListRecordset;
    Recordset LayerRecordset;
    std::string CipherKey;  // from config.ini (config_keys.h)

    std::int16_t ZoomLevel = 1;
    LayerSwitches LayerFlags;  // layers/layer_switches.h
    // The menus' and the legend's; NameColumn(Language) names its texts' column.
    viewer::Language Language = viewer::Language::English;
    std::string DecimalSeparator = ".";

    double PointerLatitude = 0;
    double PointerLongitude = 0;

    MarkerPoolModel MarkerPool;
    CanvasState Picture2;
    ViewportState Picture1;
    ScrollBarState VScroll1;
    ScrollBarState HScroll1;
    ZoomButtons Zoom;

    StateChooser ComboLand;
    std::vector<std::string> StateNames;  // the states' names in table order
    std::int32_t ChosenState = 0;
    std::optional<StateView> StateShown;  // kept across redraws until left
    std::string Label2Caption;

    std::array<MenuCaption, 21> MenuCaptions;

    // The place the search chose, marked on the map until the search is
    // cleared; nothing while none is.
    std::optional<GeoPoint> FoundPlace;

    // The place the view keeps at its centre through resizes and zoom steps
    // (view_centre.h); nothing until one is kept: then the shown one.
    std::optional<GeoPoint> KeptCentre;
};

}  // namespace quorvel::viewer
