#pragma once
// The mouse on the map beyond pointing: a drag with the left button pans the
// map, the wheel zooms around the pointer. Watches the canvas's events and
// leaves them to it (the pointer read-out still sees every move).

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel::viewer::app {

struct MapMouseHandlers {
    // The content moved by delta pixels.
    std::function<void(QPoint delta)> Pan;
    // Zoom steps at a point of the canvas (pixels): positive in, negative out.
    std::function<void(QPoint at, int steps)> Zoom;
};

class MapMouse final : public QObject {
  public:
    MapMouse(QWidget* canvas, MapMouseHandlers handlers);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MapMouseHandlers handlers_;
    std::optional<QPoint> dragAt_;  // global: the canvas moves under a drag
    int wheelRest_ = 0;             // eighths of a degree short of a step
};

}  // namespace quorvel::viewer::app
