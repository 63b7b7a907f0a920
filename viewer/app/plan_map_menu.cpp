#include "viewer/app/plan_map_menu.h"

#include <QContextMenuEvent>
#include <algorithm>
#include <cmath>

#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/map_canvas.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/search/place_facts.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// As far from a waypoint's centre as its symbol reaches, and a little more.
constexpr double kWaypointReach = 9;
// As far from a leg's line as a click still means the leg.
constexpr double kLegReach = 5;

// Pixels from point to the piece of line between from and to.
double DistanceToLine(QPoint point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double length2 = QPointF::dotProduct(along, along);
    const double share =
        length2 == 0
            ? 0
            : std::clamp(QPointF::dotProduct(QPointF(point) - from, along) / length2, 0.0, 1.0);
    const QPointF foot = from + along * share;
    return std::hypot(point.x() - foot.x(), point.y() - foot.y());
}

// A user point without an identifier becomes WPn, the lowest number free.
plan::Waypoint Named(const plan::FlightPlan& plan, const plan::Waypoint& place) {
    return place.Type == plan::WaypointType::User && place.Id.empty()
               ? plan::UserWaypoint(plan, place.Position)
               : place;
}

QAction* Item(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    return item;
}

}  // namespace

PlanMapMenu::PlanMapMenu(MapCanvas& canvas, ViewerState& state, PlanRoom& room,
                         std::function<void()> changed)
    : canvas_(canvas), state_(state), room_(room), changed_(std::move(changed)) {
    canvas_.installEventFilter(this);
}

bool PlanMapMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &canvas_ && event->type() == QEvent::ContextMenu) {
        const auto* asked = static_cast<QContextMenuEvent*>(event);
        At(asked->pos())->exec(asked->globalPos());
        return true;
    }
    return false;
}

std::unique_ptr<QMenu> PlanMapMenu::At(QPoint point) {
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName("mnuPlanMap");
    const plan::Waypoint place = PlaceAt(point);
    if (const std::optional<std::size_t> index = WaypointAt(point)) {
        AddWaypointItems(*menu, *index);
    } else if (const std::optional<std::size_t> leg = LegAt(point)) {
        AddLegItem(*menu, *leg, place);
    }
    const bool german = state_.Language == Language::German;
    QObject::connect(
        Item(*menu, "mnu_PlanAddHere", (german ? "Wegpunkt hier anfügen" : "Add Waypoint Here")),
        &QAction::triggered, this, [this, place] {
            if (room_.Plan() == nullptr) {
                room_.Open({}, {});
            }
            room_.Change(
                [&place](plan::PlanEditor& editor) { editor.Add(Named(editor.Plan(), place)); });
            changed_();
        });
    return menu;
}

void PlanMapMenu::AddLegItem(QMenu& menu, std::size_t leg, const plan::Waypoint& place) {
    const bool german = state_.Language == Language::German;
    const auto& waypoints = room_.Plan()->Waypoints;
    const QString ends = ToQString(waypoints[leg].Id) + " – " + ToQString(waypoints[leg + 1].Id);
    QObject::connect(
        Item(menu, "mnu_PlanInsert",
             (german ? "In Strecke " : "Insert into Leg ") + ends + (german ? " einfügen" : "")),
        &QAction::triggered, this, [this, leg, place] {
            room_.Change([leg, &place](plan::PlanEditor& editor) {
                (void)editor.InsertIntoLeg(leg, Named(editor.Plan(), place));
            });
            changed_();
        });
    menu.addSeparator();
}

void PlanMapMenu::AddWaypointItems(QMenu& menu, std::size_t index) {
    const bool german = state_.Language == Language::German;
    const QString id = ToQString(room_.Plan()->Waypoints[index].Id);
    QAction* direct = Item(menu, "mnu_PlanDirectTo", (german ? "Direkt zu " : "Direct to ") + id);
    direct->setEnabled(room_.Flying());
    QObject::connect(direct, &QAction::triggered, this, [this, index] {
        room_.DirectTo(index);
        changed_();
    });
    QObject::connect(Item(menu, "mnu_PlanDelete", german ? id + " löschen" : "Delete " + id),
                     &QAction::triggered, this, [this, index] {
                         room_.Change([index](plan::PlanEditor& editor) { editor.Delete(index); });
                         changed_();
                     });
    menu.addSeparator();
}

std::optional<std::size_t> PlanMapMenu::WaypointAt(QPoint point) const {
    const plan::FlightPlan* plan = room_.Plan();
    if (plan == nullptr || !LayerOn(state_.LayerFlags, Layer::Route)) {
        return std::nullopt;
    }
    const TwipSize canvas = CanvasSize(state_);
    for (std::size_t i = plan->Waypoints.size(); i-- > 0;) {
        const MapPoint at = GeoToCanvas(canvas, plan->Waypoints[i].Position);
        if (std::hypot(at.Left / kTwipsPerPixel - point.x(), at.Top / kTwipsPerPixel - point.y()) <=
            kWaypointReach) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> PlanMapMenu::LegAt(QPoint point) const {
    const plan::FlightPlan* plan = room_.Plan();
    if (plan == nullptr || !LayerOn(state_.LayerFlags, Layer::Route)) {
        return std::nullopt;
    }
    const TwipSize canvas = CanvasSize(state_);
    const auto pixels = [canvas](GeoPoint position) {
        const MapPoint at = GeoToCanvas(canvas, position);
        return QPointF(at.Left / kTwipsPerPixel, at.Top / kTwipsPerPixel);
    };
    for (std::size_t leg = 0; leg + 1 < plan->Waypoints.size(); ++leg) {
        if (DistanceToLine(point, pixels(plan->Waypoints[leg].Position),
                           pixels(plan->Waypoints[leg + 1].Position)) <= kLegReach) {
            return leg;
        }
    }
    return std::nullopt;
}

// The place of the marker under point, else a user point there without an
// identifier (Named numbers it when it is added).
plan::Waypoint PlanMapMenu::PlaceAt(QPoint point) {
    plan::Waypoint place;
    const int n = canvas_.MarkerAt(point);
    const std::optional<PlaceFacts> facts =
        n == 0 ? std::nullopt : FactsOf(state_, state_.MarkerPool.At(n).Source);
    if (facts) {
        const bool airfield = facts->Kind == MarkerKind::Airfield;
        place.Type = airfield ? plan::WaypointType::Airport : plan::WaypointType::User;
        place.Id = airfield ? facts->Identifier : facts->Name;
        place.Name = airfield ? facts->Name : std::string();
        place.Position = facts->Position;
        return place;
    }
    MapPoint at;
    at.Left = Twips(point.x());
    at.Top = Twips(point.y());
    place.Position = CanvasToGeo(CanvasSize(state_), at);
    return place;
}

}  // namespace quorvel::viewer::app
