/*
 * Turns the canvas's mouse events into pan and zoom callbacks. A left press stores the global
 * position; each move with the left button held reports the step since the last position and moves
 * that anchor; a left release ends the drag. Wheel deltas add up until they make whole steps.
 * Presses, moves and releases pass on to the canvas, but wheel events stop here.
 */
#include "viewer/app/map_mouse.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace quorvel::viewer::app {
namespace {

// One notch of a common wheel; finer wheels add up to it.
constexpr int kWheelStep = 120;

}  // namespace

MapMouse::MapMouse(QWidget* canvas, MapMouseHandlers handlers)
    : QObject(canvas), handlers_(std::move(handlers)) {
    canvas->installEventFilter(this);
}

bool MapMouse::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                dragAt_ = mouse->globalPosition().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A move with no left press seen before it leaves dragAt_ empty and does not pan.
            if (dragAt_ && (mouse->buttons() & Qt::LeftButton)) {
                const QPoint at = mouse->globalPosition().toPoint();
                const QPoint delta = at - *dragAt_;
                dragAt_ = at;
                if (!delta.isNull()) {
                    handlers_.Pan(delta);
                }
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                dragAt_.reset();
            }
            break;
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            wheelRest_ += wheel->angleDelta().y();
            // Integer division cuts toward zero, so the rest keeps its sign: 200 gives one step
            // and leaves 80, and -200 gives -1 and leaves -80.
            const int steps = wheelRest_ / kWheelStep;
            wheelRest_ -= steps * kWheelStep;
            if (steps != 0) {
                handlers_.Zoom(wheel->position().toPoint(), steps);
            }
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel::viewer::app
