#pragma once
// The menu "Flugplan" / "Flight plan" and what it does: a plan's file opened
// (a refused one is told in a message box and the plan shown before stays),
// saved as .PLN or as a GPX route (only when the user saves, each written
// whole and then renamed over the old file), closed; the route on the map
// through the canvas's route painter and the plan's line in the status
// line, the next waypoint moving on as the aircraft flies; the obstacles
// along the route in a list of their own (route_obstacle_list.h). The plan's
// file is kept in config.ini and opened again at the next start.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "viewer/app/plan_room.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class ChoiceKeeper;
class MapCanvas;
class PlanDrag;
class PlanMapMenu;
class PlanProperties;
class RouteObstacleList;
class StatusLine;

// What the plan's commands need of the window.
struct PlanShell {
    MapCanvas& Canvas;
    StatusLine& Status;
    ChoiceKeeper& Choices;  // tells when config.ini won't keep the plan's file
    std::string ConfigFile;
    // The window's modal message box (ViewerEnvironment::MessageBox).
    std::function<void(const QString& text)> Tell;
    // A plan was opened: the route's layer on, if it is off.
    std::function<void()> RouteWanted;
    // The view was centred on an obstacle of the route: the scroll bars and
    // the canvas after it, as after the search's choice.
    std::function<void()> ViewMoved;
};

class PlanMenu final {
  public:
    // Adds the menu to bar before the menu before; the canvas shows room's
    // route from now on.
    PlanMenu(QMenuBar& bar, QAction* before, ViewerState& state, PlanShell shell);
    ~PlanMenu();
    PlanMenu(const PlanMenu&) = delete;
    PlanMenu& operator=(const PlanMenu&) = delete;

    const PlanRoom& Room() const { return room_; }
    PlanMapMenu& MapMenu() { return *mapMenu_; }

    // The file of the last run's plan (UTF-8; "" for none), opened without
    // a word: a file gone or refused opens no plan.
    void Reopen(const std::string& file);
    // The commands behind the menu's dialogs: each false where refused or
    // not written, the user told why.
    bool Open(const QString& path);
    bool SaveAs(const QString& path);
    bool SaveGpx(const QString& path);
    void Close();
    // A new plan without waypoints, to be made on the map (plan_map_menu.h).
    void New();
    // The title and cruising altitude in their dialog (plan_properties.h).
    void AskProperties();
    void Undo();
    void Redo();
    // The list of the obstacles along the route, shown beside the window.
    void ShowObstacles();

    // Each tick's reading: position where it was read.
    void AircraftRead(std::optional<GeoPoint> position, std::optional<double> groundSpeedMps);
    void ShowLanguage(Language language);

  private:
    void ConnectItems(QWidget* parent);
    // The dialogs: each starts where the user's plans are likely to be.
    QString StartFolder() const;
    void Opened(plan::FlightPlan plan, const QString& path);
    void KeepFile(const QString& path);
    bool Written(const QString& path, const std::string& bytes);
    void PlanChanged();
    void ObstacleChosen(GeoPoint position);

    ViewerState& state_;
    PlanShell shell_;
    PlanRoom room_;
    QString lastFolder_;
    QMenu* mnu_FlightPlan_;
    QAction* mnu_PlanNew_;
    QAction* mnu_PlanOpen_;
    QAction* mnu_PlanSaveAs_;
    QAction* mnu_PlanSaveGpx_;
    QAction* mnu_PlanProperties_;
    QAction* mnu_PlanObstacles_;
    QAction* mnu_PlanClose_;
    QAction* mnu_PlanUndo_;
    QAction* mnu_PlanRedo_;
    std::unique_ptr<PlanMapMenu> mapMenu_;
    std::unique_ptr<PlanDrag> drag_;
    RouteObstacleList* obstacles_ = nullptr;  // made when first asked for
    PlanProperties* properties_ = nullptr;    // made when first asked for
};

}  // namespace quorvel::viewer::app
