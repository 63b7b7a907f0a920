#pragma once
// A waypoint of the route dragged on the map with the left button: pressed
// on its symbol, the drag moves the waypoint instead of the map, and where
// it is let go it becomes the place there (an airfield, a city or an
// obstacle under the pointer; else a user point keeps its name at the new
// place, and an airfield or navaid moved off its place becomes a new user
// point); its altitude and airway stay. One undoable change per drag, made
// when the button is let go; a press that barely moves changes nothing.

#include <QObject>
#include <QPoint>
#include <cstddef>
#include <functional>
#include <optional>

#include "viewer/app/plan_room.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class MapCanvas;

class PlanDrag final : public QObject {
  public:
    // Watches canvas's mouse ahead of the map's own pan (built after it);
    // changed: after every move of a waypoint.
    PlanDrag(MapCanvas& canvas, ViewerState& state, PlanRoom& room, std::function<void()> changed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Pressed(QPoint at);
    void Dropped(QPoint at);

    MapCanvas& canvas_;
    ViewerState& state_;
    PlanRoom& room_;
    std::function<void()> changed_;
    std::optional<std::size_t> dragged_;  // the waypoint held, while the button is down
    QPoint pressedAt_;
    Qt::CursorShape restingCursor_ = Qt::ArrowCursor;  // the canvas's own, back after the drag
};

}  // namespace quorvel::viewer::app
