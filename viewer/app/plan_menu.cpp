/*
 * Owns the plan's room and the menu whose actions act on it, and connects the map's context menu
 * and the waypoint drag to the same room. Every change ends in PlanChanged, which enables items by
 * whether a plan is open and whether the editor can undo or redo, refreshes the status line and
 * tells the canvas its live layers changed. File actions take a path from a dialog, read or write
 * it through plan_file, and record the open file in the config through KeepFile. The obstacle list
 * and the properties dialog are made on first use.
 */
#include "viewer/app/plan_menu.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "qtshared/qt_text.h"
#include "viewer/app/choice_keeper.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/plan_drag.h"
#include "viewer/app/plan_file.h"
#include "viewer/app/plan_map_menu.h"
#include "viewer/app/plan_properties.h"
#include "viewer/app/route_obstacle_list.h"
#include "viewer/app/status_line.h"
#include "viewer/core/aircraft/aircraft_readouts.h"
#include "viewer/core/config/setting_writes.h"
#include "viewer/core/plan/gpx_writer.h"
#include "viewer/core/plan/pln_writer.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// Items start without text; ShowLanguage sets every caption.
QAction* Item(QMenu* menu, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    return item;
}

// The simulator's own folder for its plans, in the user's documents.
QString SimulatorPlanFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).filePath("Flight Simulator Files");
    // Empty when the folder doesn't exist, which makes StartFolder fall back to the last folder
    // used.
    return QFileInfo(folder).isDir() ? folder : QString();
}

constexpr const char* kPlnFilter = "*.pln *.PLN";
constexpr const char* kGpxFilter = "*.gpx *.GPX";

}  // namespace

// The menu is parented to the bar, which owns and deletes it along with its actions.
PlanMenu::PlanMenu(QMenuBar& bar, QAction* before, ViewerState& state, PlanShell shell)
    : state_(state), shell_(std::move(shell)), mnu_FlightPlan_(new QMenu(&bar)) {
    mnu_FlightPlan_->setObjectName("mnu_FlightPlan");
    // The menu and its action on the bar carry the same object name.
    mnu_FlightPlan_->menuAction()->setObjectName("mnu_FlightPlan");
    bar.insertMenu(before, mnu_FlightPlan_);
    mnu_PlanNew_ = Item(mnu_FlightPlan_, "mnu_PlanNew");
    mnu_PlanOpen_ = Item(mnu_FlightPlan_, "mnu_PlanOpen");
    mnu_PlanSaveAs_ = Item(mnu_FlightPlan_, "mnu_PlanSaveAs");
    mnu_PlanSaveGpx_ = Item(mnu_FlightPlan_, "mnu_PlanSaveGpx");
    mnu_FlightPlan_->addSeparator();
    mnu_PlanUndo_ = Item(mnu_FlightPlan_, "mnu_PlanUndo");
    mnu_PlanUndo_->setShortcut(QKeySequence::Undo);
    mnu_PlanRedo_ = Item(mnu_FlightPlan_, "mnu_PlanRedo");
    mnu_PlanRedo_->setShortcut(QKeySequence::Redo);
    mnu_FlightPlan_->addSeparator();
    mnu_PlanProperties_ = Item(mnu_FlightPlan_, "mnu_PlanProperties");
    mnu_PlanObstacles_ = Item(mnu_FlightPlan_, "mnu_PlanObstacles");
    mnu_FlightPlan_->addSeparator();
    mnu_PlanClose_ = Item(mnu_FlightPlan_, "mnu_PlanClose");
    ConnectItems(bar.parentWidget());
    // Edits from the map menu also call RouteWanted, as opening a file does; edits from the drag
    // only refresh.
    mapMenu_ = std::make_unique<PlanMapMenu>(shell_.Canvas, state_, room_, [this] {
        shell_.RouteWanted();
        PlanChanged();
    });
    drag_ = std::make_unique<PlanDrag>(shell_.Canvas, state_, room_, [this] { PlanChanged(); });
    // The canvas holds a pointer to room_, which lives exactly as long as this object; the
    // destructor takes the pointer back.
    shell_.Canvas.ShowPlan(&room_);
    ShowLanguage(state_.Language);
    // Run once, so that the items start enabled or disabled to match the room as built.
    PlanChanged();
}

PlanMenu::~PlanMenu() {
    // The canvas must not keep pointing at room_ once it is destroyed.
    shell_.Canvas.ShowPlan(nullptr);
}

void PlanMenu::ConnectItems(QWidget* parent) {
    const auto german = [this] { return state_.Language == Language::German; };
    // Each dialog starts in StartFolder. A chosen path (a cancel gives an empty string) becomes
    // lastFolder_ even before the open or save is tried.
    const auto ask = [this, parent](auto dialog, const char* caption, const char* filter) {
        const QString path = dialog(parent, caption, StartFolder(), filter);
        if (!path.isEmpty()) {
            lastFolder_ = QFileInfo(path).absolutePath();
        }
        return path;
    };
    const auto open = [](QWidget* p, const QString& c, const QString& d, const QString& f) {
        return QFileDialog::getOpenFileName(p, c, d, f);
    };
    const auto save = [](QWidget* p, const QString& c, const QString& d, const QString& f) {
        return QFileDialog::getSaveFileName(p, c, d, f);
    };
    // [=, this] copies the helper lambdas and the parent pointer into each slot. With
    // mnu_FlightPlan_ as the context, the connections are dropped together with the menu.
    QObject::connect(mnu_PlanOpen_, &QAction::triggered, mnu_FlightPlan_, [=, this] {
        const QString path =
            ask(open, german() ? "Flugplan öffnen" : "Open Flight Plan", kPlnFilter);
        if (!path.isEmpty()) {
            Open(path);
        }
    });
    QObject::connect(mnu_PlanSaveAs_, &QAction::triggered, mnu_FlightPlan_, [=, this] {
        const QString path =
            ask(save, german() ? "Flugplan speichern" : "Save Flight Plan", kPlnFilter);
        if (!path.isEmpty()) {
            SaveAs(path);
        }
    });
    QObject::connect(mnu_PlanSaveGpx_, &QAction::triggered, mnu_FlightPlan_, [=, this] {
        const QString path = ask(save, german() ? "Als GPX speichern" : "Save as GPX", kGpxFilter);
        if (!path.isEmpty()) {
            SaveGpx(path);
        }
    });
    QObject::connect(mnu_PlanObstacles_, &QAction::triggered, mnu_FlightPlan_,
                     [this] { ShowObstacles(); });
    QObject::connect(mnu_PlanProperties_, &QAction::triggered, mnu_FlightPlan_,
                     [this] { AskProperties(); });
    QObject::connect(mnu_PlanNew_, &QAction::triggered, mnu_FlightPlan_, [this] { New(); });
    QObject::connect(mnu_PlanUndo_, &QAction::triggered, mnu_FlightPlan_, [this] { Undo(); });
    QObject::connect(mnu_PlanRedo_, &QAction::triggered, mnu_FlightPlan_, [this] { Redo(); });
    QObject::connect(mnu_PlanClose_, &QAction::triggered, mnu_FlightPlan_, [this] { Close(); });
}

QString PlanMenu::StartFolder() const {
    const QString simulator = SimulatorPlanFolder();
    // The simulator's folder wins whenever it exists; lastFolder_ is used only without it, and may
    // still be empty at first use.
    return simulator.isEmpty() ? lastFolder_ : simulator;
}

void PlanMenu::Reopen(const std::string& file) {
    if (file.empty()) {
        return;
    }
    PlanFileRead read = ReadPlanFile(ToQString(file), state_.Language);
    // A refused or missing file is dropped silently: Tell, KeepFile and RouteWanted are not
    // called.
    if (read.Plan) {
        Opened(std::move(*read.Plan), ToQString(file));
    }
}

bool PlanMenu::Open(const QString& path) {
    PlanFileRead read = ReadPlanFile(path, state_.Language);
    if (!read.Plan) {
        shell_.Tell(read.Refusal);
        return false;
    }
    Opened(std::move(*read.Plan), path);
    // Kept only after a successful read, so a refused file never replaces the one in the config.
    KeepFile(path);
    shell_.RouteWanted();
    return true;
}

void PlanMenu::Opened(plan::FlightPlan plan, const QString& path) {
    room_.Open(std::move(plan), ToUtf8(path));
    // Opening sets lastFolder_ too, so after Reopen at start the dialogs also begin in the plan's
    // folder.
    lastFolder_ = QFileInfo(path).absolutePath();
    PlanChanged();
    // An obstacle list already showing is refilled for the new route; a hidden one is filled when
    // next shown.
    if (obstacles_ != nullptr && obstacles_->isVisible()) {
        obstacles_->Fill(*room_.Plan(), state_.Language);
    }
}

bool PlanMenu::SaveAs(const QString& path) {
    // Without a plan nothing is written, and the room takes the new path only after the write
    // succeeds.
    if (room_.Plan() == nullptr || !Written(path, plan::PlnText(*room_.Plan()))) {
        return false;
    }
    room_.SavedAs(ToUtf8(path));
    KeepFile(path);
    return true;
}

bool PlanMenu::SaveGpx(const QString& path) {
    // Neither SavedAs nor KeepFile is called, so the room's path and the kept file stay the plan's
    // .PLN.
    return room_.Plan() != nullptr && Written(path, plan::GpxRouteText(*room_.Plan(), "Quorvel"));
}

bool PlanMenu::Written(const QString& path, const std::string& bytes) {
    if (WriteWhole(path, bytes)) {
        return true;
    }
    const QString name = QFileInfo(path).fileName();
    // The message names only the file, not its full path.
    shell_.Tell(name + (state_.Language == Language::German ? " kann nicht geschrieben werden."
                                                            : " can't be written."));
    return false;
}

void PlanMenu::Close() {
    // The list is hidden rather than deleted, and is filled again when next shown.
    if (obstacles_ != nullptr) {
        obstacles_->hide();
    }
    room_.Close();
    // An empty path is kept in place of the old file.
    KeepFile(QString());
    PlanChanged();
}

void PlanMenu::New() {
    // A new plan has no path, so KeepFile replaces the kept file with an empty one.
    room_.Open({}, {});
    KeepFile(QString());
    shell_.RouteWanted();
    PlanChanged();
}

void PlanMenu::AskProperties() {
    const plan::FlightPlan* plan = room_.Plan();
    if (plan == nullptr) {
        return;
    }
    // Made once and reused. Its callback applies only the fields that differ, so an unchanged
    // title or altitude adds no edit of its own.
    if (properties_ == nullptr) {
        properties_ = new PlanProperties(mnu_FlightPlan_->parentWidget()->window(),
                                         [this](std::string title, int feet) {
                                             room_.Change([&title, feet](plan::PlanEditor& editor) {
                                                 if (editor.Plan().Title != title) {
                                                     editor.SetTitle(std::move(title));
                                                 }
                                                 if (editor.Plan().CruisingAltitudeFeet != feet) {
                                                     editor.SetCruisingAltitude(feet);
                                                 }
                                             });
                                             PlanChanged();
                                         });
    }
    properties_->Ask(plan->Title, plan->CruisingAltitudeFeet, state_.Language);
}

void PlanMenu::Undo() {
    // The result of Undo is ignored; PlanChanged resets both items from CanUndo and CanRedo either
    // way.
    room_.Change([](plan::PlanEditor& editor) { (void)editor.Undo(); });
    PlanChanged();
}

void PlanMenu::Redo() {
    room_.Change([](plan::PlanEditor& editor) { (void)editor.Redo(); });
    PlanChanged();
}

void PlanMenu::ShowObstacles() {
    if (room_.Plan() == nullptr) {
        return;
    }
    if (obstacles_ == nullptr) {
        // The first callback recomputes the obstacles for a corridor width in nautical miles, and
        // returns none if the plan has been closed by then.
        obstacles_ = new RouteObstacleList(
            mnu_FlightPlan_->parentWidget()->window(),
            [this](double corridorNm) {
                return room_.Plan() == nullptr
                           ? std::vector<plan::RouteObstacle>{}
                           : plan::ObstaclesAlongRoute(state_, *room_.Plan(), corridorNm);
            },
            [this](GeoPoint position) { ObstacleChosen(position); });
    }
    // Filled on every show, so the list follows the current route.
    obstacles_->Fill(*room_.Plan(), state_.Language);
    obstacles_->show();
    obstacles_->raise();
}

// Marked and centred as the search's choice is.
void PlanMenu::ObstacleChosen(GeoPoint position) {
    // FoundPlace marks the obstacle; the result of the centring is ignored, and ViewMoved runs in
    // every case.
    state_.FoundPlace = position;
    (void)CentreViewOn(state_, position);
    shell_.ViewMoved();
}

void PlanMenu::KeepFile(const QString& path) {
    shell_.Choices.Report(*mnu_FlightPlan_->menuAction(),
                          KeepPlanFile(ToUtf8(path), shell_.ConfigFile));
}

void PlanMenu::AircraftRead(std::optional<GeoPoint> position,
                            std::optional<double> groundSpeedMps) {
    // A tick without a position, or without a plan, leaves the progress as it is and skips the
    // refresh.
    if (!position || room_.Plan() == nullptr) {
        return;
    }
    // Metres per second to knots, a missing speed counting as 0: 50 m/s gives 180000 /
    // kMetresPerNauticalMile, about 97 kn for a 1852 m mile.
    const double knots = groundSpeedMps.value_or(0) * 3600 / kMetresPerNauticalMile;
    room_.AircraftAt(*position, knots);
    PlanChanged();
}

void PlanMenu::ShowLanguage(Language language) {
    const bool german = language == Language::German;
    mnu_FlightPlan_->setTitle(german ? "Flugplan" : "Flight plan");
    const struct {
        // A pointer to member lets one table pair each action with both captions, applied below
        // through this->*item.
        QAction* PlanMenu::*item;
        const char* german;
        const char* english;
    } captions[] = {
        {&PlanMenu::mnu_PlanNew_, "Neu", "New"},
        {&PlanMenu::mnu_PlanOpen_, "Öffnen …", "Open …"},
        {&PlanMenu::mnu_PlanSaveAs_, "Speichern unter …", "Save As …"},
        {&PlanMenu::mnu_PlanSaveGpx_, "Als GPX speichern …", "Save as GPX …"},
        {&PlanMenu::mnu_PlanUndo_, "Rückgängig", "Undo"},
        {&PlanMenu::mnu_PlanRedo_, "Wiederholen", "Redo"},
        {&PlanMenu::mnu_PlanProperties_, "Titel und Reiseflughöhe …",
         "Title and Cruising Altitude …"},
        {&PlanMenu::mnu_PlanObstacles_, "Hindernisse entlang der Route …",
         "Obstacles Along the Route …"},
        {&PlanMenu::mnu_PlanClose_, "Schließen", "Close"},
    };
    for (const auto& caption : captions) {
        (this->*caption.item)->setText(german ? caption.german : caption.english);
    }
    // A list built earlier is refilled in the new language, even while hidden.
    if (obstacles_ != nullptr && room_.Plan() != nullptr) {
        obstacles_->Fill(*room_.Plan(), language);
    }
    shell_.Status.ShowPlan(room_.StatusText(language));
}

void PlanMenu::PlanChanged() {
    const bool open = room_.Plan() != nullptr;
    // Every item that needs a plan follows whether one is open; New and Open are never disabled
    // here.
    for (QAction* item : {mnu_PlanSaveAs_, mnu_PlanSaveGpx_, mnu_PlanProperties_,
                          mnu_PlanObstacles_, mnu_PlanClose_}) {
        item->setEnabled(open);
    }
    const plan::PlanEditor* editor = room_.Editor();
    // A null editor disables both items.
    mnu_PlanUndo_->setEnabled(editor != nullptr && editor->CanUndo());
    mnu_PlanRedo_->setEnabled(editor != nullptr && editor->CanRedo());
    shell_.Status.ShowPlan(room_.StatusText(state_.Language));
    shell_.Canvas.LiveLayersChanged();
}

}  // namespace quorvel::viewer::app
