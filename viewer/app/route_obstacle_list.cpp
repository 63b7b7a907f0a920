/*
 * Shows a dialog that lists the obstacles the find callback returns for the corridor width in the
 * spin box, one row per obstacle with its name, leg, distance along the route and distance off it.
 * Fill stores the plan and language, sets the captions and column headers, then calls Refill.
 * Every change of the corridor also calls Refill, which asks find for a new list and keeps it in
 * shown_. Rows follow the order of shown_, so a click turns the row's index back into an obstacle
 * and passes its position to chosen.
 */
#include "viewer/app/route_obstacle_list.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "qtshared/qt_text.h"

namespace quorvel::viewer::app {
namespace {

// Nautical miles with one decimal in the language's way.
QString Miles(double nm, Language language) {
    // Only German swaps the decimal point for a comma, so 2.5 becomes "2,5"; any other language
    // keeps the point.
    QString text = QString::number(nm, 'f', 1);
    if (language == Language::German) {
        text.replace('.', ',');
    }
    return text;
}

QString LegName(const plan::FlightPlan& plan, std::size_t leg) {
    // A leg runs from waypoint leg to waypoint leg + 1, so with 3 waypoints only legs 0 and 1 have
    // names; leg 2 gives 3 >= 3 and an empty name instead of reading past the end.
    if (leg + 1 >= plan.Waypoints.size()) {
        return {};
    }
    return ToQString(plan.Waypoints[leg].Id) + " – " + ToQString(plan.Waypoints[leg + 1].Id);
}

}  // namespace

RouteObstacleList::RouteObstacleList(QWidget* parent,
                                     std::function<std::vector<plan::RouteObstacle>(double)> find,
                                     std::function<void(GeoPoint)> chosen)
    : QDialog(parent),
      find_(std::move(find)),
      chosen_(std::move(chosen)),
      corridorCaption_(new QLabel(this)),
      corridor_(new QDoubleSpinBox(this)),
      list_(new QTreeWidget(this)) {
    setObjectName("dlgRouteObstacles");
    corridor_->setObjectName("spnCorridor");
    corridor_->setRange(0.1, 10);
    corridor_->setSingleStep(0.5);
    corridor_->setDecimals(1);
    corridor_->setValue(plan::kDefaultCorridorNm);
    corridor_->setSuffix(" NM");
    list_->setObjectName("lstRouteObstacles");
    list_->setRootIsDecorated(false);
    list_->setColumnCount(4);
    auto* corridorRow = new QHBoxLayout;
    corridorRow->addWidget(corridorCaption_);
    corridorRow->addWidget(corridor_);
    corridorRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corridorRow);
    layout->addWidget(list_);
    resize(480, 360);
    // Refill reads plan_ and language_, so before the first Fill it works with a
    // default-constructed plan and English.
    connect(corridor_, &QDoubleSpinBox::valueChanged, this, [this] { Refill(); });
    connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The row's top-level index is its index in shown_, because Refill adds exactly one row
        // per element, in order.
        chosen_(shown_[static_cast<std::size_t>(list_->indexOfTopLevelItem(item))].Position);
    });
}

void RouteObstacleList::Fill(const plan::FlightPlan& plan, Language language) {
    plan_ = plan;
    language_ = language;
    const bool german = language == Language::German;
    setWindowTitle(german ? "Hindernisse entlang der Route" : "Obstacles Along the Route");
    corridorCaption_->setText(german ? "Korridor je Seite:" : "Corridor each side:");
    list_->setHeaderLabels(german
                               ? QStringList{"Hindernis", "Strecke", "ab Start NM", "seitlich NM"}
                               : QStringList{"Obstacle", "Leg", "Along NM", "Off NM"});
    Refill();
}

void RouteObstacleList::Refill() {
    // shown_ is replaced before the rows are rebuilt, so the click handler indexes the same list
    // that the rows were made from.
    shown_ = find_(corridor_->value());
    list_->clear();
    for (const plan::RouteObstacle& obstacle : shown_) {
        list_->addTopLevelItem(new QTreeWidgetItem(
            {ToQString(obstacle.Name), LegName(plan_, obstacle.Leg),
             Miles(obstacle.AlongNm, language_), Miles(obstacle.AcrossNm, language_)}));
    }
    // Columns are refitted after every fill, since names and leg labels change width with the
    // plan, the corridor and the language.
    list_->header()->resizeSections(QHeaderView::ResizeToContents);
}

}  // namespace quorvel::viewer::app
