#pragma once
// The window Main of the map viewer: a thin shell over the viewer's core. It
// builds its controls, menus and canvas and the features' rooms (the moving
// map, the layer commands, the legend, the language) and wires their events;
// after each it shows the state once (the canvas, the scroll bars, the
// buttons and check marks). It runs the start-up sequence.

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>

#include "qtshared/qt_translation.h"
#include "simlink/core/link.h"
#include "simlink/core/link_keeper.h"
#include "simlink/core/position.h"
#include "viewer/app/picture_cache.h"
#include "viewer/app/picture_files.h"
#include "viewer/app/viewer_environment.h"
#include "viewer/app/window_controls.h"
#include "viewer/app/window_menus.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/config/view_memory.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

class ChoiceKeeper;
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
    void ShowCentred();

    // The layout for an outer window size in twips (run on every resize).
    void LayoutFor(double width, double height);

    ViewerState& State() { return state_; }
    simlink::LinkState& Link() { return link_; }
    std::int16_t LegendShown() const;
    MapCanvas* Canvas() const { return canvas_; }
    const MovingMapState& Moving() const { return moving_; }
    PlanMenu& Plan() { return *plan_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ConnectControls();
    void ConnectMenus();

    void ConnectClick();
    // The separator's box, unless config.ini says it is not to be shown.
    void ShowSeparatorBox(bool hidden);
    // The view remembered in config.ini: restored at start, kept at the end.
    void RestoreView(const LayerSwitches& keptLayers);
    void KeepView();
    // Timer2: the aircraft through the link that survives the simulator, at
    // most one exchange long.
    void AircraftTick();
    void ShowLink();
    void SetLanguage(Language language);
    void ShowWindowLanguage(Language language);
    void StateChosen(int index);
    void StateViewChanged(bool left);
    void EncryptClick();
    // Timer1: the pointer's latitude and longitude in the status line, and
    // its distance and bearing from the aircraft.
    void ShowPointerPosition();
    // The info panel tells why the obstacles stay away while the key is missing.
    void TellWhyNoObstacles();
    void FillStateChooser();
    // Shows the state after a command; markersChanged when the pool was rebuilt.
    void ShowState(bool markersChanged);
    void ShowScrollBars();
    QSize FrameSize() const;
    void SetOuterSize(QSize outer);
    void KeepSmallestSize();

    ViewerEnvironment environment_;
    qtshared::QtTranslation qtTranslation_;  // Qt's own texts in the window's language
    ViewerState state_;
    MovingMapState moving_;
    simlink::LinkState link_;
    simlink::LinkKeeper keeper_;
    simlink::PositionTexts positionTexts_;  // the readers' texts; the map takes the numbers
    PictureFiles pictures_;
    PictureCache decodedPictures_;

    Controls controls_;
    MenuItems menus_;
    MapCanvas* canvas_ = nullptr;
    std::unique_ptr<StatusLine> statusLine_;
    std::unique_ptr<ChoiceKeeper> choices_;  // tells through the status line
    std::unique_ptr<MovingMap> movingMap_;
    std::unique_ptr<LayerCommands> layers_;
    std::unique_ptr<Legend> legend_;
    std::unique_ptr<InstallNotice> installNotice_;
    std::unique_ptr<PlanMenu> plan_;
    std::optional<WindowPlace> rememberedPlace_;  // shown there instead of centred
    std::optional<GeoPoint> rememberedCentre_;    // put in the view's centre once shown
    bool keepCentre_ = false;         // from the first showing on: the start keeps its corner
    PlacePanel* place_ = nullptr;     // on Picture1
    SearchBox* search_ = nullptr;     // on the client
    StateChooser* states_ = nullptr;  // on the client
    QSize outerSize_;                 // to be set again once the frame is known
};

}  // namespace quorvel::viewer::app
