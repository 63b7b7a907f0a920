#pragma once
// The window Main's size and place on the screen. The layout's sizes are the
// frame's outer ones, but the frame is known only once the window is shown:
// an outer size set before then (SetOuterSize) is set again at the first
// showing, and so is the smallest size. Every resize lays the controls out
// by the core's rules (layout.h) and shows the scroll bars as the state has
// them; from the first showing on, the place kept for the view's centre
// stays there, while the layouts of the start keep its corner.

#include <QMainWindow>
#include <QSize>
#include <optional>

#include "viewer/app/window_controls.h"
#include "viewer/core/config/view_memory.h"
#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class MapCanvas;
class StatusLine;

class WindowFrame final {
  public:
    WindowFrame(QMainWindow& window, ViewerState& state, const Controls& controls);

    // The rooms that follow each layout; set once they are built.
    void Follow(StatusLine& statusLine, MapCanvas& canvas);

    // Shows the window where remembered (maximized if it was), otherwise
    // centred on its screen.
    void Show(const std::optional<WindowPlace>& remembered);

    // The frame's own width and height around the client: nothing before
    // the window is first shown.
    QSize FrameSize() const;
    // The outer frame of the window when it is not maximized, on the
    // desktop: what the next start restores.
    QRect NormalFrame() const;
    void SetOuterSize(QSize outer);
    // The smallest size is the frame's outer one, as the layout's.
    void KeepSmallestSize();

    // The window's showEvent; the view centred on the remembered centre, if
    // any, which is then used up.
    void Shown(std::optional<GeoPoint>& rememberedCentre);
    // The window's resizeEvent, for its new client size.
    void Resized(QSize client);
    // The layout for an outer window size in twips.
    void LayoutFor(double width, double height);
    // The scroll bars as the state has them, then the map.
    void ShowScrollBars();

  private:
    QMainWindow& window_;
    ViewerState& state_;
    const Controls& controls_;
    StatusLine* statusLine_ = nullptr;
    MapCanvas* canvas_ = nullptr;
    QSize outerSize_;          // to be set again once the frame is known
    bool keepCentre_ = false;  // from the first showing on: the start keeps its corner
};

}  // namespace quorvel::viewer::app
