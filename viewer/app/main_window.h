#pragma once
// The window Main of the map viewer: a thin shell over the viewer's core. It
// builds its controls and menus (window_controls.h, window_menus.h) and the
// features' rooms: the canvas, the status line, the moving map, the
// aircraft's link (aircraft_link.h), the layer commands, the legend, the
// search and the state view (search_wiring.h); window_commands.h wires the
// commands to them. After each command it shows the state once (the canvas,
// the scroll bars, the buttons and check marks). It runs the start-up
// sequence (reading the cipher key, the language and the remembered view
// from config.ini), keeps the view, the language and the start-up box's tick
// there, and sizes and places itself through window_frame.h.

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>

#include "qtshared/qt_translation.h"
#include "simlink/core/aircraft.h"
#include "simlink/core/link.h"
#include "simlink/core/link_keeper.h"
#include "viewer/app/picture_cache.h"
#include "viewer/app/picture_files.h"
#include "viewer/app/viewer_environment.h"
#include "viewer/app/window_controls.h"
#include "viewer/app/window_frame.h"
#include "viewer/app/window_menus.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/config/view_memory.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

class AircraftLink;
class ChoiceKeeper;
class FlightRooms;
class InstallNotice;
class LayerCommands;
class Legend;
class MapCanvas;
class MovingMap;
class PlanMenu;
class StatusLine;
class PlacePanel;
class SearchBox;
class StateChooser;

class MainWindow final : public QMainWindow {
  public:
    explicit MainWindow(ViewerEnvironment environment);
    ~MainWindow() override;

    // The start-up sequence; runs once before the window is first shown.
    void Load();

    // Shows the window centred on its screen.
    void ShowCentred() { frame_.Show(rememberedPlace_); }

    // The layout for an outer window size in twips (run on every resize).
    void LayoutFor(double width, double height) { frame_.LayoutFor(width, height); }

    ViewerState& State() { return state_; }
    simlink::LinkState& Link();
    std::int16_t LegendShown() const;
    MapCanvas* Canvas() const { return canvas_; }
    const MovingMapState& Moving() const { return moving_; }
    PlanMenu& Plan();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The features' rooms on client, each with what it asks of the window.
    void BuildRooms(QWidget* client);
    // The commands, the layers' buttons and items, and the map's keys.
    void ConnectRooms();
    void BuildFlights();
    // The view remembered in config.ini: restored at start, kept at the end.
    void RestoreView(const LayerSwitches& keptLayers);
    void KeepView();
    void SetLanguage(Language language);
    void ShowWindowLanguage(Language language);
    // The info panel tells why the obstacles stay away while the key is missing.
    void TellWhyNoObstacles();
    // Shows the state after a command; markersChanged when the pool was rebuilt.
    void ShowState(bool markersChanged);
    QSize FrameSize() const { return frame_.FrameSize(); }
    void SetOuterSize(QSize outer) { frame_.SetOuterSize(outer); }

    ViewerEnvironment environment_;
    qtshared::QtTranslation qtTranslation_;  // Qt's own texts in the window's language
    ViewerState state_;
    MovingMapState moving_;
    PictureFiles pictures_;
    PictureCache decodedPictures_;

    Controls controls_;
    MenuItems menus_;
    WindowFrame frame_;
    MapCanvas* canvas_ = nullptr;
    std::unique_ptr<StatusLine> statusLine_;
    std::unique_ptr<ChoiceKeeper> choices_;  // tells through the status line
    std::unique_ptr<MovingMap> movingMap_;
    std::unique_ptr<LayerCommands> layers_;
    std::unique_ptr<AircraftLink> aircraft_;
    std::unique_ptr<Legend> legend_;
    std::unique_ptr<InstallNotice> installNotice_;
    std::unique_ptr<FlightRooms> flights_;
    std::optional<WindowPlace> rememberedPlace_;  // shown there instead of centred
    std::optional<GeoPoint> rememberedCentre_;    // put in the view's centre once shown
    PlacePanel* place_ = nullptr;                 // on Picture1
    SearchBox* search_ = nullptr;                 // on the client
    StateChooser* states_ = nullptr;              // on the client
};

}  // namespace quorvel::viewer::app
