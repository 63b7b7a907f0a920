#include "viewer/app/main_window.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMenuBar>
#include <QResizeEvent>

#include "qtshared/design_fonts.h"
#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/aircraft_link.h"
#include "viewer/app/choice_keeper.h"
#include "viewer/app/flight_rooms.h"
#include "viewer/app/info_facts.h"
#include "viewer/app/install_notice.h"
#include "viewer/app/layer_commands.h"
#include "viewer/app/legend.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/moving_map.h"
#include "viewer/app/place_panel.h"
#include "viewer/app/pointer_readout.h"
#include "viewer/app/search_box.h"
#include "viewer/app/search_wiring.h"
#include "viewer/app/start_up_box.h"
#include "viewer/app/state_chooser.h"
#include "viewer/app/status_line.h"
#include "viewer/app/view_keeper.h"
#include "viewer/app/window_commands.h"
#include "viewer/app/window_keys.h"
#include "viewer/app/window_language.h"
#include "viewer/core/config/load_settings.h"
#include "viewer/core/config/setting_writes.h"
#include "viewer/core/database/install_check.h"
#include "viewer/core/database/number_text.h"
#include "viewer/core/language.h"
#include "viewer/core/layers/state_list.h"
#include "viewer/core/text/menu_captions.h"
#include "viewer/core/view/layout.h"
#include "viewer/core/view/picture_paths.h"

namespace quorvel::viewer::app {
namespace {

// The map the window starts with: zoom step 1, without terrain.
std::string StartMapPath(const std::string& programFolder) {
    return MapPicturePath(programFolder, 1, MapPicture::Plain);
}

// "##.##" by the toolkit's locale: for 1 the digit and the decimal separator.
std::string LocaleNumberFormat(double value) {
    return QLocale().toString(value, 'f', 2).toStdString();
}

}  // namespace

MainWindow::MainWindow(ViewerEnvironment environment)
    : environment_(std::move(environment)),
      qtTranslation_(ToQString(environment_.ProgramFolder)),
      pictures_(environment_.ProgramFolder),
      frame_(*this, state_, controls_) {
    // Decoding the first map takes as long as building the window: both at
    // once.
    decodedPictures_.Prefetch(pictures_.Resolve(StartMapPath(environment_.ProgramFolder)));
    qtshared::UseDesignFonts();
    setObjectName("Main");
    setWindowTitle(kProgramTitle);
    frame_.KeepSmallestSize();
    setWindowIcon(QIcon(BuiltInPicture("icon")));
    setFont(qtshared::DesignFont("MS Sans Serif", 8.25, true));

    auto* client = new QWidget(this);
    client->setObjectName("MainClient");
    setCentralWidget(client);
    controls_ = BuildControls(client, this);
    menus_ = BuildMenus(menuBar());

    state_.ProgramFolder = environment_.ProgramFolder;
    BuildRooms(client);
    // The status line lies over the bottom bar.
    for (QLabel* label : {controls_.Label3, controls_.label4, controls_.Label5, controls_.Label6}) {
        label->raise();
    }
    statusLine_->Raise();
    frame_.Follow(*statusLine_, *canvas_);
    ConnectRooms();
    resize(PxRect(0, 0, 8955, 9525).size());
}

void MainWindow::BuildRooms(QWidget* client) {
    canvas_ = new MapCanvas(state_, moving_, pictures_, decodedPictures_, controls_.Picture1);
    BuildCanvasLabels(controls_, canvas_);
    statusLine_ = std::make_unique<StatusLine>(client);
    choices_ = std::make_unique<ChoiceKeeper>(environment_.ConfigFile, *statusLine_, state_);
    movingMap_ = std::make_unique<MovingMap>(
        state_, moving_, pictures_, *canvas_,
        FollowControls{*menus_.mnu_FollowAircraft, *controls_.cmd_FollowAircraft},
        environment_.ConfigFile, *choices_,
        MovingMapShell{[this] { frame_.ShowScrollBars(); }, [this] { ShowState(true); }});
    aircraft_ =
        std::make_unique<AircraftLink>(environment_.MakeTransport(), *movingMap_, *statusLine_);
    installNotice_ = std::make_unique<InstallNotice>(*controls_.PicInfo);
    layers_ = std::make_unique<LayerCommands>(
        state_, pictures_, environment_.ConfigFile, *choices_, controls_, menus_,
        LayerShell{[this](bool markersChanged) { ShowState(markersChanged); },
                   [this] { TellWhyNoObstacles(); }});
    BuildFlights();
    legend_ = std::make_unique<Legend>(state_, controls_, *menus_.mnu_legend, pictures_);
    const SearchRooms found =
        WireSearch(state_, moving_, *canvas_, *movingMap_, controls_, menus_, client,
                   SearchWindow{[this] { frame_.ShowScrollBars(); },
                                [this](bool markersChanged) { ShowState(markersChanged); },
                                [this] { TellWhyNoObstacles(); }});
    place_ = found.Place;
    search_ = found.Search;
    states_ = found.States;
}

// The flight plan's menu before "?", its route switched on once a plan is
// opened; the flight record follows at Load.
void MainWindow::BuildFlights() {
    flights_ = std::make_unique<FlightRooms>(
        *this, *menus_.mnu_hilfe, state_, *statusLine_,
        PlanShell{*canvas_, *statusLine_, *choices_, environment_.ConfigFile,
                  [this](const QString& text) { environment_.MessageBox(this, text); },
                  [this] {
                      if (!LayerOn(state_.LayerFlags, Layer::Route)) {
                          layers_->Run(RowOf(Layer::Route));
                      }
                  },
                  [this] {
                      movingMap_->ScrolledByHand();
                      frame_.ShowScrollBars();
                      canvas_->LiveLayersChanged();
                  }});
}

void MainWindow::ConnectRooms() {
    ConnectCommands(
        *this, controls_, menus_,
        CommandTargets{state_, *canvas_, *movingMap_, *layers_, *legend_, *aircraft_, *states_,
                       *search_, [this] { environment_.MessageBox(this, "fertig"); },
                       [this] {
                           KeepView();
                           environment_.EndProgram();
                       },
                       [this](Language language) { SetLanguage(language); },
                       [this] { ShowPointerReadout(state_, moving_, controls_, *statusLine_); }});
    layers_->Connect(*this);
    aircraft_->ListenToReadings(
        [this](const simlink::AircraftReading& reading, simlink::LinkStatus status) {
            flights_->AircraftRead(reading, status);
        });
    AddMapKeys(
        *this, menus_, [this] { return controls_.Picture1->size(); },
        [this](QPoint delta) { movingMap_->Pan(delta); });
}

MainWindow::~MainWindow() = default;

simlink::LinkState& MainWindow::Link() {
    return aircraft_->Link();
}

std::int16_t MainWindow::LegendShown() const {
    return legend_->Shown();
}

PlanMenu& MainWindow::Plan() {
    return flights_->Plan();
}

void MainWindow::Load() {
    const std::vector<InstallProblem> problems =
        CheckInstall(state_.ProgramFolder, environment_.ConfigFile);
    OpenObjectDatabase(state_.ObjectDatabase, state_.ProgramFolder);
    flights_->StartRecord(environment_, moving_);
    const ViewerSettings stored = LoadSettings(environment_.ConfigFile);
    state_.CipherKey = stored.CipherKey;
    controls_.lblKeyNotice->setVisible(state_.CipherKey.empty());
    LoadCanvasPicture(state_, pictures_, StartMapPath(state_.ProgramFolder));
    ShowWindowLanguage(LanguageAtStart(stored.StoredLanguage, environment_.SystemLocale));
    LoadMenuCaptions(state_);
    ApplyMenuCaptions(state_, controls_, menus_);
    FindDecimalSeparator(state_, LocaleNumberFormat);
    ShowSeparatorBox(*this, environment_, state_, *choices_, stored.HideStartUpBox);
    const TwipSize opening = OpeningSize(state_, ScreenArea(environment_.DesktopArea(*this)));
    SetOuterSize(PxRect(0, 0, opening.Width, opening.Height).size());
    state_.ZoomLevel = 1;
    state_.LayerFlags = LayerSwitches{};
    layers_->RestoreAids(stored.KeptLayers);
    legend_->Reset();
    state_.Picture2.Left = 0;
    state_.Picture2.Top = 0;
    LoadStateList(state_);
    FillHiddenChooser(state_, *controls_.ComboLand);
    states_->Fill();
    ShowState(true);
    RestoreView(stored.KeptLayers);
    flights_->Plan().Reopen(stored.PlanFile);
    // Said once, over the map, for a cycle of Timer3 like the key's notice;
    // the panel keeps it for the Info item.
    if (installNotice_->Tell(problems, state_.Language)) {
        ShowInfoForAWhile(controls_);
    }
    // The map has the keys at start (pan and zoom), not the search box.
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setFocus();
    // The icon is painted from the start whether the link opens or not; a
    // link that fails keeps it off the map through the tick's readings.
    aircraft_->Start();
    // Last, as in the manager: they run for the whole run, and none ticks
    // before the event loop starts.
    for (QTimer* timer : {controls_.Timer1, controls_.Timer2, controls_.Timer3}) {
        timer->start();
    }
}

// Each part only where config.ini remembers it; the map's layers and the
// zoom step as their commands set them.
void MainWindow::RestoreView(const LayerSwitches& keptLayers) {
    const ViewMemory view =
        ReadViewMemory(ScreenArea(environment_.DesktopArea(*this)), environment_.ConfigFile);
    movingMap_->RestoreFollow(view.FollowAircraft.value_or(false));
    if (view.Window) {
        rememberedPlace_ = view.Window;
        SetOuterSize(FramePixels(*view.Window).size());
    }
    layers_->RestoreMap(keptLayers);
    for (int step = 1; step < view.ZoomLevel.value_or(1); ++step) {
        movingMap_->Zoom(ZoomDirection::In);
    }
    rememberedCentre_ = view.Centre;
}

void MainWindow::KeepView() {
    // The window is going: a refused write has nobody left to tell.
    (void)WriteViewMemory(ViewNow(frame_.NormalFrame(), isMaximized(), state_, moving_),
                          environment_.ConfigFile);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    KeepView();
    QMainWindow::closeEvent(event);
}

void MainWindow::ShowWindowLanguage(Language language) {
    qtTranslation_.Use(language == Language::German);
    ShowLanguage(state_, controls_, menus_, language);
    statusLine_->ShowLanguage(language);
    flights_->ShowLanguage(language);
    installNotice_->ShowLanguage(language);
    ShowInfoFacts(controls_, language);
    search_->LanguageChanged();
    place_->LanguageChanged();
    states_->LanguageChanged();
    canvas_->LiveLayersChanged();  // the words painted on the map
}

// The info panel tells why the obstacles stay away, for a whole cycle of
// Timer3.
void MainWindow::TellWhyNoObstacles() {
    if (state_.CipherKey.empty()) {
        ShowInfoForAWhile(controls_);
    }
}

// The window changes its language whether config.ini keeps it or not; kept
// last, so that a refusal is told in the new language.
void MainWindow::SetLanguage(Language language) {
    ShowWindowLanguage(language);
    LoadMenuCaptions(state_);
    ApplyMenuCaptions(state_, controls_, menus_);
    legend_->LanguageChanged();
    choices_->Report(*menus_.mnu_language->menuAction(),
                     KeepLanguage(language, environment_.ConfigFile));
}

void MainWindow::ShowState(bool markersChanged) {
    if (markersChanged) {
        canvas_->ArrangeLabels();
        canvas_->MarkersChanged();
    }
    layers_->ShowChecks();
    legend_->LayersChanged();
    frame_.ShowScrollBars();
    ShowZoomEnds(state_, controls_, menus_);
    canvas_->LiveLayersChanged();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    frame_.Shown(rememberedCentre_);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    frame_.Resized(event->size());
}

}  // namespace quorvel::viewer::app
