#pragma once
// The window Main of the map viewer: a thin shell over the viewer's core. Its
// handlers run the core's routines on the state the window owns and then show
// the state once: the canvas picture and markers, the scroll bars, the zoom
// buttons.

#include <QLabel>
#include <QMainWindow>
#include <cstdint>

#include "simlink/core/link.h"
#include "simlink/core/position.h"
#include "viewer/app/picture_cache.h"
#include "viewer/app/picture_files.h"
#include "viewer/app/viewer_environment.h"
#include "viewer/app/window_controls.h"
#include "viewer/app/window_menus.h"
#include "viewer/core/moving_map.h"
#include "viewer/core/redraw.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

class MapCanvas;
class TrailLayer;
struct IconPlace;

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
    std::int16_t LegendShown() const { return legendShown_; }
    MapCanvas* Canvas() const { return canvas_; }
    const MovingMap& Moving() const { return moving_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ConnectControls();
    void ConnectMenus();

    void ZoomInClick();
    void ZoomOutClick();
    void LayerClick(Layer layer);
    void TerrainClick();
    void ClearAllClick();
    void ConnectClick();
    void SetLanguage(Language language);
    void ApplyMenuCaptions();
    void LegendClick();
    void StateChosen(int index);
    void EncryptClick();
    // Timer1: the pointer's latitude and longitude in the status line.
    void ShowPointerPosition();
    // Timer2: the aircraft's icon at the simulator's position.
    void MoveAircraftIcon();

    // The moving map (window_moving_map.cpp): the mouse on the map, following
    // the aircraft and its trail.
    void BuildMovingMap();
    void WheelZoom(QPoint at, int steps);
    void Pan(QPoint delta);
    void SetFollow(bool follow);
    void SaveFollow();
    // The user moved the view by hand: following stops.
    void StopFollowing();
    void ClearTrailClick();
    void ShowAircraft(const IconPlace& place);
    void ShowLayerChecks();
    void ArrangeLabels();

    void ShowLanguage(Language language);
    void TellWhyNoObstacles();
    void LoadLegendPicture();
    void FillStateChooser();
    // Shows the state after a command; markersChanged when the pool was rebuilt.
    void ShowState(bool markersChanged);
    void ShowScrollBars();
    QSize FrameSize() const;
    void SetOuterSize(QSize outer);

    ViewerEnvironment environment_;
    ViewerState state_;
    simlink::LinkState link_;
    simlink::PositionTexts position_;
    PictureFiles pictures_;
    PictureCache decodedPictures_;
    std::int16_t legendShown_ = 0;

    Controls controls_;
    MenuItems menus_;
    MapCanvas* canvas_ = nullptr;
    QLabel* flieger_ = nullptr;
    MovingMap moving_;
    TrailLayer* trail_ = nullptr;
    QSize outerSize_;  // to be set again once the frame is known
};

}  // namespace quorvel::viewer::app
