#include "manager/app/main_window.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "manager/app/about_page.h"
#include "manager/app/addon_page.h"
#include "manager/app/area_pictures.h"
#include "manager/app/bottom_bar.h"
#include "manager/app/click_label.h"
#include "manager/app/folder_choice.h"
#include "manager/app/images_folder.h"
#include "manager/app/install_notices.h"
#include "manager/app/mark_legend.h"
#include "manager/app/notice_area.h"
#include "manager/app/pending_line.h"
#include "manager/app/product_folder_row.h"
#include "manager/app/sets_menu.h"
#include "manager/app/state_map_page.h"
#include "manager/app/window_layout.h"
#include "manager/app/window_menus.h"
#include "manager/core/load_settings.h"
#include "manager/core/scenery_sets.h"
#include "manager/core/setting_writes.h"
#include "manager/core/switch_scenery.h"
#include "qtshared/qt_text.h"
#include "settings/program_folder.h"
#include "settings/settings_backup.h"

// The built-in pictures live in a static library, whose resources are
// registered only on request.
static void RegisterBuiltInPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::manager::app {

MainWindow::MainWindow(ManagerEnvironment environment, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      qtTranslation_(ToQString(environment_.ProgramFolder)) {
    RegisterBuiltInPictures();
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    state_.settingsFile = environment_.ConfigFile;
    state_.systemLocale = environment_.SystemLocale;

    // The notices lie above the client area, which keeps its designed size.
    auto* frame = new QWidget(this);
    auto* stack = new QVBoxLayout(frame);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* client = new QWidget(frame);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(ToPixels(kClientArea).size());
    notices_ = new NoticeArea(client->width(), frame);
    stack->addWidget(notices_);
    stack->addWidget(client);
    setCentralWidget(frame);

    PlaceBottomBar(*client, controls_.captions, {[this] { Save(); }, [this] { SaveAndClose(); }});
    BuildPages(*client);
    lblStatus_ = PlaceSaveStatus(*client);
    pending_ = PlacePendingLine(*client);
    BuildMenus();
    // The client area keeps its size: no control follows a change of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(lblStatus_, &ClickLabel::clicked, this, &MainWindow::ShowSwitchList);
    // Started again with administrator rights, this one ends as the close box
    // ends it: the new one takes the user's clicks from here.
    installNotices_ = std::make_unique<InstallNotices>(
        *notices_, [this] { ChooseProductFolder(); }, [this] { close(); });
    // The window takes the notices' height at once, not at the next layout pass.
    connect(notices_, &NoticeArea::changed, this, [this] {
        centralWidget()->layout()->activate();
        layout()->activate();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildPages(QWidget& client) {
    stateMapPage_ = new StateMapPage(&client, controls_.areas);
    addonPage_ = new AddonPage(&client, controls_.areas);
    aboutPage_ = new AboutPage(&client, controls_.captions);
    addonPage_->hide();
    aboutPage_->hide();
    PlaceDiskMarks(*stateMapPage_, *addonPage_, controls_.areas);
    PlaceMarkLegends(*stateMapPage_, *addonPage_, controls_.captions);
    const ProductFolderRow productFolder = PlaceProductFolderRow(*addonPage_);
    controls_.productFolder = productFolder.folder;
    connect(stateMapPage_, &StateMapPage::stateClicked, this, &MainWindow::ToggleArea);
    connect(addonPage_, &AddonPage::addonClicked, this, &MainWindow::ToggleArea);
    connect(addonPage_, &AddonPage::chooserClicked, this, &MainWindow::ChooseFolder);
    connect(productFolder.chooser, &QPushButton::clicked, this, &MainWindow::ChooseProductFolder);
}

void MainWindow::BuildMenus() {
    const WindowMenus menus =
        app::BuildMenus(*this, controls_.captions,
                        {.showStateMap = [this] { ShowStateMap(); },
                         .showAddons = [this] { ShowAddons(); },
                         .undoSave = [this] { UndoLastSave(); },
                         .end = [this] { SaveAndClose(); },
                         .chooseLanguage = [this](const char* code) { ChooseLanguage(code); },
                         .showAbout = [this] { ShowAbout(); }});
    undoSave_ = menus.undoSave;
    controls_.langDe = menus.langDe;
    controls_.langEn = menus.langEn;
    menuBar()->addMenu(menus.program);
    sets_ = new SetsMenu(
        *menuBar(), state_, *this, [this] { return !stateMapPage_->isHidden(); },
        controls_.captions);
    connect(sets_, &SetsMenu::applyRequested, this, &MainWindow::ApplySet);
    menuBar()->addMenu(menus.config);
    menuBar()->addMenu(menus.info);
}

void MainWindow::Load() {
    imagesFolder_ = ImagesFolderFor(environment_.ProgramFolder, settings::PathSeparator());
    LoadSettings(state_);
    savedFlags_ = state_.AreaFlag;
    ShowLoadedSettings(state_, controls_);
    TellUnreadPictures(RefreshAreaPictures(state_, controls_.areas, imagesFolder_));
    CheckDisk();
    installNotices_->Check(state_, onDisk_);
    qtTranslation_.Use(IsGerman(state_));
    controls_.captions.Apply(IsGerman(state_));
    notices_->SetGerman(IsGerman(state_));
    TellConfigTrouble(state_, *notices_);
    stateMapPage_->move(ToPixels(kPage).topLeft());
    aboutPage_->StartTimer();
}

void MainWindow::ShowCentred() {
    show();
    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - rect().center());
}

void MainWindow::ToggleArea(std::size_t area) {
    // The flag first, then what the window shows of it. A refused write leaves
    // the flag switched in memory; the next save follows it. A refusal for
    // want of rights is told.
    installNotices_->AfterSettingsWrite(state_, SwitchArea(state_, area));
    TellUnreadPictures(
        ShowAreaPictures(controls_.areas[area], imagesFolder_, area, IsOn(state_.AreaFlag[area])));
    ShowPending();
}

// Said once, in one notice that grows with every picture found unreadable.
void MainWindow::TellUnreadPictures(const std::vector<std::string>& files) {
    pictureNotice_.Tell(files, imagesFolder_, *notices_);
}

void MainWindow::ChooseFolder(std::size_t area) {
    installNotices_->AfterSettingsWrite(
        state_,
        app::ChooseAddonFolder(state_, area, *controls_.areas[area].folder, environment_, *this));
    ShowChosenFolder();
}

void MainWindow::ChooseProductFolder() {
    installNotices_->AfterSettingsWrite(state_,
                                        app::ChooseProductFolder(state_, environment_, *this));
    ShowChosenFolder();
}

// Another folder holds other files.
void MainWindow::ShowChosenFolder() {
    ShowLoadedSettings(state_, controls_);
    CheckDisk();
    installNotices_->Check(state_, onDisk_);
}

void MainWindow::ChooseLanguage(const char* code) {
    // Like every other handler, the window goes on when the write is refused:
    // the language shows now and the next start reads the old one.
    installNotices_->AfterSettingsWrite(state_, manager::ChooseLanguage(state_, code));
    controls_.langDe->setChecked(IsGerman(state_));
    controls_.langEn->setChecked(!IsGerman(state_));
    qtTranslation_.Use(IsGerman(state_));
    controls_.captions.Apply(IsGerman(state_));
    notices_->SetGerman(IsGerman(state_));
    ShowDiskMarks(checkedFlags_, onDisk_, IsGerman(state_), controls_.areas);
    ShowPending();
    if (setApplied_) {
        ShowSetApplied();
    } else if (lastSave_) {
        ShowSaveStatus(*lblStatus_, *lastSave_, IsGerman(state_));
    }
}

// A set changes the flags and what the window shows of them, as clicks
// would; Save then switches the files. Folders that are missing are told,
// since the save can't switch their files.
void MainWindow::ApplySet(const SetToApply& set) {
    (void)ApplyScenerySet(state_, set.on, set.held);
    TellUnreadPictures(RefreshAreaPictures(state_, controls_.areas, imagesFolder_));
    setApplied_ = set;
    ShowSetApplied();
    ShowPending();
    TellSetFolders(state_, set, *notices_, [this] { ShowAddons(); });
}

void MainWindow::ShowSetApplied() {
    app::ShowSetApplied(*lblStatus_, *setApplied_, IsGerman(state_));
}

void MainWindow::Save() {
    setApplied_.reset();
    // The file as it was, had back by hand; a save goes on without it.
    (void)settings::BackUpSettings(state_.settingsFile);
    lastSave_ = SwitchSceneryFiles(state_);
    beforeLastSave_ = savedFlags_;
    savedFlags_ = state_.AreaFlag;
    undoSave_->setEnabled(true);
    ShowSaveStatus(*lblStatus_, *lastSave_, IsGerman(state_));
    installNotices_->AfterSave(state_, *lastSave_);
    CheckDisk();
}

// The flags as they were before the last save, in memory and config.ini as
// clicks would set them, then a save that switches the files back and
// reports as any save. Undone again, it redoes that save.
void MainWindow::UndoLastSave() {
    if (!beforeLastSave_) {
        return;
    }
    SetSwitches on{};
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        on[area] = IsOn((*beforeLastSave_)[area]);
    }
    // A refused write leaves the flag switched in memory, as after a click.
    (void)ApplyScenerySet(state_, on);
    TellUnreadPictures(RefreshAreaPictures(state_, controls_.areas, imagesFolder_));
    Save();
}

void MainWindow::SaveAndClose() {
    (void)settings::BackUpSettings(state_.settingsFile);
    (void)SwitchSceneryFiles(state_);
    close();
}

// Each folder is read once; what was found shows until the next check.
void MainWindow::CheckDisk() {
    onDisk_ = CheckSceneryOnDisk(state_);
    checkedFlags_ = state_.AreaFlag;
    ShowDiskMarks(checkedFlags_, onDisk_, IsGerman(state_), controls_.areas);
    ShowPending();
}

void MainWindow::ShowPending() {
    ShowPendingLine(*pending_, PendingChanges(savedFlags_, state_, onDisk_), IsGerman(state_));
}

void MainWindow::ShowSwitchList() {
    if (lastSave_) {
        app::ShowSwitchList(*this, switchList_, *lastSave_, IsGerman(state_));
    }
}

void MainWindow::ShowStateMap() {
    addonPage_->hide();
    stateMapPage_->move(ToPixels(kPage).topLeft());
    stateMapPage_->show();
}

void MainWindow::ShowAddons() {
    stateMapPage_->hide();
    addonPage_->move(ToPixels(kPage).topLeft());
    addonPage_->show();
}

void MainWindow::ShowAbout() {
    aboutPage_->move(ToPixels(kPage).topLeft());
    aboutPage_->show();
    aboutPage_->raise();
}

}  // namespace quorvel::manager::app
