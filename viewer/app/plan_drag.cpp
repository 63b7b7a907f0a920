/*
 * Turns a left press on a route waypoint into a move of that waypoint, through an event filter
 * installed on the canvas. The press is swallowed and the waypoint's index held in dragged_. The
 * matching release ends the hold and, unless the pointer barely moved, writes the place under it
 * into that waypoint through the room, then calls changed_. Only dragged_, pressedAt_ and
 * restingCursor_ carry state from press to release.
 */
#include "viewer/app/plan_drag.h"

#include <QMouseEvent>

#include "viewer/app/map_canvas.h"
#include "viewer/app/plan_hits.h"

namespace quorvel::viewer::app {
namespace {

// Pixels a press may wander and still be a click, not a drag.
constexpr int kClickSlack = 3;

}  // namespace

PlanDrag::PlanDrag(MapCanvas& canvas, ViewerState& state, PlanRoom& room,
                   std::function<void()> changed)
    : canvas_(canvas), state_(state), room_(room), changed_(std::move(changed)) {
    canvas_.installEventFilter(this);
}

bool PlanDrag::eventFilter(QObject* watched, QEvent* event) {
    // Moves pass on to the pointer's read-out; the pan never saw the press.
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched != &canvas_ || (!press && event->type() != QEvent::MouseButtonRelease)) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    if (press) {
        return Pressed(mouse->position().toPoint());
    }
    // A release with nothing held passes on untouched, so an ordinary click or pan ends as it
    // began.
    if (!dragged_) {
        return false;
    }
    Dropped(mouse->position().toPoint());
    return true;
}

bool PlanDrag::Pressed(QPoint at) {
    dragged_ = WaypointAt(state_, room_.Plan(), at);
    if (dragged_) {
        pressedAt_ = at;
        restingCursor_ = canvas_.cursor().shape();
        canvas_.setCursor(Qt::ClosedHandCursor);
    }
    return dragged_.has_value();
}

void PlanDrag::Dropped(QPoint at) {
    const std::size_t index = *dragged_;
    // Cleared before any check, so every release ends the hold and puts the cursor back, even when
    // nothing is moved.
    dragged_.reset();
    canvas_.setCursor(restingCursor_);
    // Manhattan distance: a release 2 px right and 1 px down sums to 3 and still counts as a
    // click. The plan and the index are checked again before the index is used.
    if ((at - pressedAt_).manhattanLength() <= kClickSlack || room_.Plan() == nullptr ||
        index >= room_.Plan()->Waypoints.size()) {
        return;
    }
    const plan::Waypoint place = PlaceAt(canvas_, state_, at);
    room_.Change([index, &place](plan::PlanEditor& editor) {
        // Its altitude and airway stay: the route is the same, only moved.
        plan::Waypoint moved = editor.Plan().Waypoints[index];
        // A user point let go on bare map keeps its own identifier and name. Anything else takes
        // the identity Named gives the place there, so an airfield dropped on bare map becomes a
        // new user point.
        if (!place.Id.empty() || moved.Type != plan::WaypointType::User) {
            const plan::Waypoint named = Named(editor.Plan(), place);
            moved.Id = named.Id;
            moved.Type = named.Type;
            moved.Name = named.Name;
        }
        moved.Position = place.Position;
        (void)editor.Move(index, std::move(moved));
    });
    changed_();
}

}  // namespace quorvel::viewer::app
