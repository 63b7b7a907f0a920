/*
 * Builds a fresh context menu for each request on the canvas. At works out the place under the
 * point once. It then adds waypoint items if a waypoint is hit, else a leg item if a leg is hit,
 * and in every case the add item. Each item's slot edits the plan through the room and then calls
 * changed_, using the index and place captured by value when the menu was built.
 */
#include "viewer/app/plan_map_menu.h"

#include <QContextMenuEvent>

#include "qtshared/qt_text.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/plan_hits.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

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
        // The menu lives only until exec returns, when the temporary unique_ptr deletes it;
        // returning true keeps the event from the canvas itself.
        At(asked->pos())->exec(asked->globalPos());
        return true;
    }
    return false;
}

std::unique_ptr<QMenu> PlanMapMenu::At(QPoint point) {
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName("mnuPlanMap");
    const plan::Waypoint place = PlaceAt(canvas_, state_, point);
    // A waypoint hit wins over a leg hit, since a point near a waypoint is usually also within
    // reach of the legs that end there.
    if (const std::optional<std::size_t> index = WaypointAt(state_, room_.Plan(), point)) {
        AddWaypointItems(*menu, *index);
    } else if (const std::optional<std::size_t> leg = LegAt(state_, room_.Plan(), point)) {
        AddLegItem(*menu, *leg, place);
    }
    const bool german = state_.Language == Language::German;
    QObject::connect(
        Item(*menu, "mnu_PlanAddHere", (german ? "Wegpunkt hier anfügen" : "Add Waypoint Here")),
        &QAction::triggered, this, [this, place] {
            if (room_.Plan() == nullptr) {
                room_.Open({}, {});
            }
            // Named runs inside the edit, against the plan as it is then, so the WPn number is
            // picked when the item runs rather than when the menu was built.
            room_.Change(
                [&place](plan::PlanEditor& editor) { editor.Add(Named(editor.Plan(), place)); });
            changed_();
        });
    return menu;
}

void PlanMapMenu::AddLegItem(QMenu& menu, std::size_t leg, const plan::Waypoint& place) {
    const bool german = state_.Language == Language::German;
    const auto& waypoints = room_.Plan()->Waypoints;
    // Leg n is labelled by the identifiers of waypoints n and n+1: leg 0 of a route A, B, C reads
    // "A – B".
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
    // The item is always listed, but only enabled while room_.Flying() holds.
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

}  // namespace quorvel::viewer::app
