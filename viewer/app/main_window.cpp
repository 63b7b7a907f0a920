#include "viewer/app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

#include "qtshared/design_fonts.h"
#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "settings/settings.h"
#include "viewer/app/choice_keeper.h"
#include "viewer/app/info_facts.h"
#include "viewer/app/install_notice.h"
#include "viewer/app/layer_commands.h"
#include "viewer/app/legend.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/moving_map.h"
#include "viewer/app/place_panel.h"
#include "viewer/app/plan_menu.h"
#include "viewer/app/search_box.h"
#include "viewer/app/start_up_box.h"
#include "viewer/app/state_chooser.h"
#include "viewer/app/status_line.h"
#include "viewer/app/view_keeper.h"
#include "viewer/app/window_keys.h"
#include "viewer/app/window_language.h"
#include "viewer/app/window_layout.h"
#include "viewer/core/config/load_settings.h"
#include "viewer/core/config/setting_writes.h"
#include "viewer/core/database/encrypt.h"
#include "viewer/core/database/install_check.h"
#include "viewer/core/database/number_text.h"
#include "viewer/core/language.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/layers/state_list.h"
#include "viewer/core/layers/state_view.h"
#include "viewer/core/text/menu_captions.h"
#include "viewer/core/text/pointer_captions.h"
#include "viewer/core/view/layout.h"
#include "viewer/core/view/picture_paths.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/view/zoom_anchor.h"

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
      link_(environment_.MakeTransport()),
      pictures_(environment_.ProgramFolder) {
    // Decoding the first map takes as long as building the window: both at
    // once.
    decodedPictures_.Prefetch(pictures_.Resolve(StartMapPath(environment_.ProgramFolder)));
    qtshared::UseDesignFonts();
    setObjectName("Main");
    setWindowTitle(kProgramTitle);
    KeepSmallestSize();
    setWindowIcon(QIcon(BuiltInPicture("icon")));
    setFont(qtshared::DesignFont("MS Sans Serif", 8.25, true));
    // The bold font is the controls'; the menu bar keeps the platform's, as
    // the manager's does. Every property set, so that none is taken from the
    // window.
    QFont menuFont = QApplication::font(menuBar());
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);

    auto* client = new QWidget(this);
    client->setObjectName("MainClient");
    setCentralWidget(client);
    controls_ = BuildControls(client, this);
    menus_ = BuildMenus(menuBar());

    state_.ProgramFolder = environment_.ProgramFolder;
    canvas_ = new MapCanvas(state_, moving_, pictures_, decodedPictures_, controls_.Picture1);
    BuildCanvasLabels(controls_, canvas_);
    statusLine_ = std::make_unique<StatusLine>(client);
    choices_ = std::make_unique<ChoiceKeeper>(environment_.ConfigFile, *statusLine_, state_);
    movingMap_ = std::make_unique<MovingMap>(
        state_, moving_, pictures_, *canvas_,
        FollowControls{*menus_.mnu_FollowAircraft, *controls_.cmd_FollowAircraft},
        environment_.ConfigFile, *choices_,
        MovingMapShell{[this] { ShowScrollBars(); }, [this] { ShowState(true); }});
    installNotice_ = std::make_unique<InstallNotice>(*controls_.PicInfo);
    layers_ = std::make_unique<LayerCommands>(
        state_, pictures_, environment_.ConfigFile, *choices_, controls_, menus_,
        LayerShell{[this](bool markersChanged) { ShowState(markersChanged); },
                   [this] { TellWhyNoObstacles(); }});
    plan_ = std::make_unique<PlanMenu>(
        *menuBar(), menus_.mnu_hilfe->menuAction(), state_,
        PlanShell{*canvas_, *statusLine_, *choices_, environment_.ConfigFile,
                  [this](const QString& text) { environment_.MessageBox(this, text); },
                  [this] {
                      if (!LayerOn(state_.LayerFlags, Layer::Route)) {
                          layers_->Run(RowOf(Layer::Route));
                      }
                  },
                  [this] {
                      movingMap_->ScrolledByHand();
                      ShowScrollBars();
                      canvas_->LiveLayersChanged();
                  }});
    legend_ = std::make_unique<Legend>(state_, controls_, *menus_.mnu_legend, pictures_);
    place_ = new PlacePanel(state_, moving_, *canvas_, controls_.Picture1);
    search_ = new SearchBox(state_, client, *menus_.mnu_View,
                            SearchShell{[this] {
                                            movingMap_->ScrolledByHand();
                                            ShowScrollBars();
                                            canvas_->LiveLayersChanged();
                                        },
                                        [this](const SearchHit& hit) { place_->Show(hit.Source); },
                                        [this] { canvas_->setFocus(Qt::OtherFocusReason); }});
    states_ =
        new StateChooser(state_, client, controls_.Picture1, *menus_.mnu_View,
                         *menus_.mnu_chooseCountry, [this](bool left) { StateViewChanged(left); });
    // The status line lies over the bottom bar.
    for (QLabel* label : {controls_.Label3, controls_.label4, controls_.Label5, controls_.Label6}) {
        label->raise();
    }
    statusLine_->Raise();

    ConnectControls();
    ConnectMenus();
    layers_->Connect(*this);
    AddMapKeys(
        *this, menus_, [this] { return controls_.Picture1->size(); },
        [this](QPoint delta) { movingMap_->Pan(delta); });
    resize(PxRect(0, 0, 8955, 9525).size());
}

MainWindow::~MainWindow() = default;

std::int16_t MainWindow::LegendShown() const {
    return legend_->Shown();
}

void MainWindow::ConnectControls() {
    const Controls& c = controls_;
    connect(c.cmd_ZoomIn, &QToolButton::clicked, this,
            [this] { movingMap_->Zoom(ZoomDirection::In); });
    connect(c.cmd_ZoomOut, &QToolButton::clicked, this,
            [this] { movingMap_->Zoom(ZoomDirection::Out); });
    connect(c.cmd_ClearAll, &QToolButton::clicked, this, [this] { layers_->ClearAll(); });
    connect(c.cmdFSConnect, &QToolButton::clicked, this, &MainWindow::ConnectClick);
    connect(c.cmd_FollowAircraft, &QToolButton::clicked, this,
            [this] { movingMap_->ToggleFollow(); });
    auto* followKey = new QShortcut(QKeySequence(Qt::Key_F), this);
    followKey->setObjectName("keyFollowAircraft");
    connect(followKey, &QShortcut::activated, this, [this] { movingMap_->ToggleFollow(); });
    connect(c.Command1, &QPushButton::clicked, this, &MainWindow::EncryptClick);
    connect(c.ComboLand, &QComboBox::activated, this, &MainWindow::StateChosen);
    // The window sets the bars with their signals blocked: a change that
    // comes through is the user's.
    connect(c.VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        ScrollVertical(state_, value);
        KeepShownCentre(state_, true, false);
        canvas_->ShowMap();
        movingMap_->ScrolledByHand();
    });
    connect(c.HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        ScrollHorizontal(state_, value);
        KeepShownCentre(state_, false, true);
        canvas_->ShowMap();
        movingMap_->ScrolledByHand();
    });
    connect(c.Timer1, &QTimer::timeout, this, &MainWindow::ShowPointerPosition);
    connect(c.Timer2, &QTimer::timeout, this, &MainWindow::AircraftTick);
    connect(c.Timer3, &QTimer::timeout, c.PicInfo, &QWidget::hide);
}

void MainWindow::ConnectMenus() {
    const MenuItems& m = menus_;
    // A menu item runs exactly its button's action.
    const auto run = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, handler);
    };
    run(m.mnu_FSConect, [this] { ConnectClick(); });
    run(m.mnu_zoomIn, [this] { movingMap_->Zoom(ZoomDirection::In); });
    run(m.mnu_ZoomOut, [this] { movingMap_->Zoom(ZoomDirection::Out); });
    run(m.mnu_clearAll, [this] { layers_->ClearAll(); });
    run(m.mnu_FollowAircraft, [this] { movingMap_->ToggleFollow(); });
    run(m.mnu_ClearTrail, [this] { movingMap_->ClearTrail(); });
    run(m.mnu_End, [this] {
        KeepView();
        environment_.EndProgram();
    });
    run(m.mnu_de, [this] { SetLanguage(Language::German); });
    run(m.mnu_en, [this] { SetLanguage(Language::English); });
    run(m.mnu_legend, [this] { legend_->Toggle(); });
    run(m.mnu_Info, [this] {
        controls_.PicInfo->show();
        controls_.PicInfo->raise();
    });
}

void MainWindow::Load() {
    const std::vector<InstallProblem> problems =
        CheckInstall(state_.ProgramFolder, environment_.ConfigFile);
    OpenObjectDatabase(state_.ObjectDatabase, state_.ProgramFolder);
    const ViewerSettings stored = LoadSettings(environment_.ConfigFile);
    state_.CipherKey = stored.CipherKey;
    controls_.lblKeyNotice->setVisible(state_.CipherKey.empty());
    LoadCanvasPicture(state_, pictures_, StartMapPath(state_.ProgramFolder));
    ShowWindowLanguage(LanguageAtStart(stored.StoredLanguage, environment_.SystemLocale));
    LoadMenuCaptions(state_);
    ApplyMenuCaptions(state_, *this);
    FindDecimalSeparator(state_, LocaleNumberFormat);
    ShowSeparatorBox(stored.HideStartUpBox);
    const TwipSize opening = OpeningSize(state_, ScreenArea(environment_.DesktopArea(*this)));
    SetOuterSize(PxRect(0, 0, opening.Width, opening.Height).size());
    state_.ZoomLevel = 1;
    state_.LayerFlags = LayerSwitches{};
    layers_->RestoreAids(stored.KeptLayers);
    legend_->Reset();
    state_.Picture2.Left = 0;
    state_.Picture2.Top = 0;
    LoadStateList(state_);
    FillStateChooser();
    ShowState(true);
    RestoreView(stored.KeptLayers);
    plan_->Reopen(stored.PlanFile);
    // Said once, over the map, for a cycle of Timer3 like the key's notice;
    // the panel keeps it for the Info item.
    if (installNotice_->Tell(problems, state_.Language)) {
        controls_.PicInfo->show();
        controls_.PicInfo->raise();
        controls_.Timer3->start();
    }
    // The map has the keys at start (pan and zoom), not the search box.
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setFocus();
    // The icon is painted from the start whether the link opens or not; a
    // link that fails keeps it off the map through the tick's readings.
    (void)simlink::StartLink(link_, keeper_);
    ShowLink();
    // Last, as in the manager: they run for the whole run, and none ticks
    // before the event loop starts.
    controls_.Timer1->start();
    controls_.Timer2->start();
    controls_.Timer3->start();
}

// Start-up shows the separator found and waits for OK, part of the
// program's design, until the user asks not to see it again.
void MainWindow::ShowSeparatorBox(bool hidden) {
    if (hidden) {
        return;
    }
    const QString dontShowAgain = DontShowAgainText(state_.Language);
    if (environment_.StartUpBox(this, ToQString(state_.DecimalSeparator), dontShowAgain)) {
        choices_->Report(dontShowAgain, KeepStartUpBoxHidden(environment_.ConfigFile));
    }
}

void MainWindow::ShowCentred() {
    if (rememberedPlace_) {
        move(FramePixels(*rememberedPlace_).topLeft());
        if (rememberedPlace_->Maximized) {
            showMaximized();
            return;
        }
    } else {
        const QRect screen = this->screen()->availableGeometry();
        move(screen.center() - rect().center());
    }
    show();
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
    const bool maximized = isMaximized();
    const QRect frame =
        maximized ? normalGeometry().adjusted(0, 0, FrameSize().width(), FrameSize().height())
                  : frameGeometry();
    // The window is going: a refused write has nobody left to tell.
    (void)WriteViewMemory(ViewNow(frame, maximized, state_, moving_), environment_.ConfigFile);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    KeepView();
    QMainWindow::closeEvent(event);
}

void MainWindow::ShowWindowLanguage(Language language) {
    qtTranslation_.Use(language == Language::German);
    ShowLanguage(state_, controls_, menus_, language);
    statusLine_->ShowLanguage(language);
    plan_->ShowLanguage(language);
    installNotice_->ShowLanguage(language);
    ShowInfoFacts(*controls_.PicInfo, language);
    search_->LanguageChanged();
    place_->LanguageChanged();
    states_->LanguageChanged();
    canvas_->LiveLayersChanged();  // the words painted on the map
}

// The info panel tells why the obstacles stay away, for a whole cycle of
// Timer3.
void MainWindow::TellWhyNoObstacles() {
    if (!state_.CipherKey.empty()) {
        return;
    }
    controls_.PicInfo->show();
    controls_.PicInfo->raise();
    controls_.Timer3->start();
}

// The window changes its language whether config.ini keeps it or not; kept
// last, so that a refusal is told in the new language.
void MainWindow::SetLanguage(Language language) {
    ShowWindowLanguage(language);
    LoadMenuCaptions(state_);
    ApplyMenuCaptions(state_, *this);
    legend_->LanguageChanged();
    choices_->Report(*menus_.mnu_language->menuAction(),
                     KeepLanguage(language, environment_.ConfigFile));
}

void MainWindow::FillStateChooser() {
    QComboBox* chooser = controls_.ComboLand;
    chooser->clear();
    for (const StateEntry& entry : state_.ComboLand.Entries) {
        chooser->addItem(ToQString(entry.Name), entry.TypNr);
    }
    chooser->setCurrentIndex(-1);
    chooser->setPlaceholderText(ToQString(state_.ComboLand.Text));
    menus_.mnu_chooseCountry->setEnabled(StateViewOffered(state_));
    states_->Fill();
}

// The hidden chooser's entry shows the state view as the menu's does.
void MainWindow::StateChosen(int index) {
    if (index >= 0) {
        states_->Choose(controls_.ComboLand->itemData(index).toInt());
    }
}

// The state's objects were drawn and the view centred on them, or the view
// was left and the map is drawn again without them.
void MainWindow::StateViewChanged(bool left) {
    if (left) {
        RedrawLayers(state_, RedrawOrder::ObjectsOnTop);
    } else {
        movingMap_->ScrolledByHand();
    }
    controls_.Label2->setText(ToQString(state_.Label2Caption));
    ShowState(true);
    if (!left) {
        TellWhyNoObstacles();
    }
}

void MainWindow::EncryptClick() {
    const EncryptResult result = EncryptHiddenCoordinates(state_);
    search_->DatabaseChanged();
    if (result.Finished) {
        environment_.MessageBox(this, "fertig");
    }
}

// The icon is painted whether the link opens or not (see Load). A dead link
// is replaced at once.
void MainWindow::ConnectClick() {
    (void)simlink::ConnectLink(link_, keeper_);
    ShowLink();
}

void MainWindow::AircraftTick() {
    const simlink::AircraftReading reading = simlink::TickLink(link_, keeper_, positionTexts_);
    std::optional<GeoPoint> position;
    if (reading.Position) {
        position = GeoPoint{reading.Position->Latitude, reading.Position->Longitude};
    }
    movingMap_->AircraftRead(position, reading.HeadingDegrees);
    plan_->AircraftRead(position, reading.GroundSpeedMetresPerSecond);
    ShowLink();
    statusLine_->ShowAircraft(reading);
}

void MainWindow::ShowLink() {
    statusLine_->ShowLink(keeper_.Status, link_.SimulatorVersion);
}

void MainWindow::ShowPointerPosition() {
    // The pointer reads 0, 0 until it has been over the map.
    const GeoPoint pointer{state_.PointerLatitude, state_.PointerLongitude};
    const bool onMap = IsPosition(pointer);
    controls_.label4->setText(
        ToQString(PointerDegreesText(onMap ? std::optional(pointer.Latitude) : std::nullopt)));
    controls_.Label6->setText(
        ToQString(PointerDegreesText(onMap ? std::optional(pointer.Longitude) : std::nullopt)));
    // Only between two known ends: the aircraft while it is read, and the
    // pointer once it has been over the map.
    const bool known = !moving_.Stale && onMap;
    statusLine_->ShowPointer(known ? moving_.Aircraft : std::nullopt, pointer);
}

void MainWindow::ShowState(bool markersChanged) {
    if (markersChanged) {
        canvas_->ArrangeLabels();
        canvas_->MarkersChanged();
    }
    layers_->ShowChecks();
    legend_->LayersChanged();
    ShowScrollBars();
    // Disabled at the ends, where the design hides them: the tool bar keeps
    // its places.
    controls_.cmd_ZoomIn->setEnabled(state_.Zoom.ZoomInVisible);
    controls_.cmd_ZoomOut->setEnabled(state_.Zoom.ZoomOutVisible);
    menus_.mnu_zoomIn->setEnabled(state_.Zoom.ZoomInVisible);
    menus_.mnu_ZoomOut->setEnabled(state_.Zoom.ZoomOutVisible);
    canvas_->LiveLayersChanged();
}

void MainWindow::ShowScrollBars() {
    const auto show = [](QScrollBar* bar, const ScrollBarState& state) {
        const QSignalBlocker quiet(bar);
        // A maximum below the minimum 0 turns the range round.
        bar->setRange(std::min(0, state.Maximum), std::max(0, state.Maximum));
        bar->setValue(state.Value);
        // Only where there is more map than view.
        bar->setVisible(state.Maximum > 0);
    };
    show(controls_.VScroll1, state_.VScroll1);
    show(controls_.HScroll1, state_.HScroll1);
    canvas_->ShowMap();
}

QSize MainWindow::FrameSize() const {
    return frameGeometry().size() - geometry().size();
}

// The smallest size is the frame's outer one, as the layout's: the frame is
// known once the window is shown.
void MainWindow::KeepSmallestSize() {
    setMinimumSize(PxRect(0, 0, kSmallestWindowWidth, kSmallestWindowHeight).size() - FrameSize());
}

void MainWindow::SetOuterSize(QSize outer) {
    outerSize_ = outer;
    resize(outer - FrameSize());
}

// The frame's size is known once the window is shown; the outer size set
// before then is set again.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    KeepSmallestSize();
    if (outerSize_.isValid()) {
        resize(outerSize_ - FrameSize());
        outerSize_ = QSize();
    }
    if (rememberedCentre_) {
        CentreViewOn(state_, *rememberedCentre_);
        rememberedCentre_.reset();
        ShowScrollBars();
    } else {
        KeepShownCentre(state_);
    }
    keepCentre_ = true;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QSize frame = FrameSize();
    LayoutFor(Twips(event->size().width() + frame.width()),
              Twips(event->size().height() + frame.height()));
}

// Once the window is shown, the place kept for the view's centre stays
// there; the layouts of the start keep its corner.
void MainWindow::LayoutFor(double width, double height) {
    const QRect info = controls_.PicInfo->geometry();
    const WindowLayout layout =
        Resize(state_, width, height, TwipSize{Twips(info.width()), Twips(info.height())});
    if (keepCentre_) {
        ShowWantedCentre(state_);
    }
    ApplyLayout(controls_, layout);
    statusLine_->PlaceRows(layout.ReadoutsTop, layout.StatusLabelsTop, layout.PositionRowTop);
    ShowScrollBars();
}

}  // namespace quorvel::viewer::app
