#pragma once
// The obstacles along the flight plan's route in a small window beside the
// map (dlgRouteObstacles): each with its name, the leg it lies beside, its
// distance along the route and off it, in route order, within a corridor
// the user chooses (1 NM each side at first). A click on one centres the
// map on it.

#include <QDialog>
#include <functional>
#include <vector>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"
#include "viewer/core/plan/flight_plan.h"
#include "viewer/core/plan/route_obstacles.h"

class QDoubleSpinBox;
class QLabel;
class QTreeWidget;

namespace quorvel::viewer::app {

class RouteObstacleList final : public QDialog {
  public:
    // find: the obstacles within a corridor (NM) of the plan open;
    // chosen: a click on one, with its position.
    RouteObstacleList(QWidget* parent,
                      std::function<std::vector<plan::RouteObstacle>(double corridorNm)> find,
                      std::function<void(GeoPoint)> chosen);

    // Lists the obstacles along plan again, in language.
    void Fill(const plan::FlightPlan& plan, Language language);

  private:
    void Refill();

    std::function<std::vector<plan::RouteObstacle>(double)> find_;
    std::function<void(GeoPoint)> chosen_;
    QLabel* corridorCaption_;
    QDoubleSpinBox* corridor_;
    QTreeWidget* list_;
    plan::FlightPlan plan_;
    Language language_ = Language::English;
    std::vector<plan::RouteObstacle> shown_;
};

}  // namespace quorvel::viewer::app
