#pragma once
// The map's context menu for the flight plan: on a waypoint of the route
// "Direct to" it (once the aircraft has been read) and its deletion; on a
// leg the place under the pointer inserted into it; anywhere
// the place under the pointer added to the route's end: an airfield as
// itself, a city or an obstacle as a user point of its name, elsewhere a
// user point WPn. Without a plan open, the first point starts a new one.

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>

#include "viewer/app/plan_room.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class MapCanvas;

class PlanMapMenu final : public QObject {
  public:
    // changed: after every change of the plan or its progress.
    PlanMapMenu(MapCanvas& canvas, ViewerState& state, PlanRoom& room,
                std::function<void()> changed);

    // The menu for a point of the canvas (pixels), its items not yet run:
    // the canvas shows it where the user asks for it, tests trigger them.
    std::unique_ptr<QMenu> At(QPoint point);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddWaypointItems(QMenu& menu, std::size_t index);
    void AddLegItem(QMenu& menu, std::size_t leg, const plan::Waypoint& place);

    MapCanvas& canvas_;
    ViewerState& state_;
    PlanRoom& room_;
    std::function<void()> changed_;
};

}  // namespace quorvel::viewer::app
