#include "manager/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "manager/app/about_page.h"
#include "manager/app/addon_folder_check.h"
#include "manager/app/addon_page.h"
#include "manager/app/area_controls.h"
#include "manager/app/click_label.h"
#include "manager/app/images_folder.h"
#include "manager/app/install_notices.h"
#include "manager/app/mark_legend.h"
#include "manager/app/module.h"
#include "manager/app/notice_area.h"
#include "manager/app/pending_line.h"
#include "manager/app/picture.h"
#include "manager/app/product_folder_row.h"
#include "manager/app/save_status.h"
#include "manager/app/sets_menu.h"
#include "manager/app/state_map_page.h"
#include "manager/app/window_layout.h"
#include "manager/core/area_folder.h"
#include "manager/core/folder_chooser.h"
#include "manager/core/install_check.h"
#include "manager/core/load_settings.h"
#include "manager/core/scenery_sets.h"
#include "manager/core/setting_writes.h"
#include "manager/core/switch_scenery.h"
#include "qtshared/qt_text.h"
#include "settings/program_folder.h"
#include "settings/settings.h"
#include "settings/settings_backup.h"

// The built-in pictures live in a static library, whose resources are
// registered only on request.
static void RegisterBuiltInPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::manager::app {

namespace {

QAction* NewItem(QMenu& menu, const char* name) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QMenu* NewMenu(QWidget& parent, const char* name) {
    auto* menu = new QMenu(&parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

void SetTextColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
    // Shown at once: the save that follows holds the window for a while.
    label.repaint();
}

// The labels' colour of rest: the text of an active button. The system
// colour of button shadows made them look disabled.
QColor RestColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
}

const QColor kPressedSave(255, 128, 0);
const QColor kPressedClose(0, 192, 0);

}  // namespace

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

    BuildBottomBar(*client);
    stateMapPage_ = new StateMapPage(client);
    addonPage_ = new AddonPage(client);
    aboutPage_ = new AboutPage(client);
    addonPage_->hide();
    aboutPage_->hide();
    lblStatus_ = PlaceSaveStatus(*client);
    pending_ = PlacePendingLine(*client);
    PlaceDiskMarks(*stateMapPage_, *addonPage_);
    PlaceMarkLegends(*stateMapPage_, *addonPage_);
    BuildMenus();
    // The client area keeps its size: no control follows a change of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(stateMapPage_, &StateMapPage::stateClicked, this, &MainWindow::ToggleArea);
    connect(addonPage_, &AddonPage::addonClicked, this, &MainWindow::ToggleArea);
    connect(addonPage_, &AddonPage::chooserClicked, this, &MainWindow::ChooseFolder);
    connect(PlaceProductFolderRow(*addonPage_), &QPushButton::clicked, this,
            &MainWindow::ChooseProductFolder);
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

void MainWindow::BuildMenus() {
    QMenu* program = NewMenu(*this, "mnu_program");
    connect(NewItem(*program, "mnu_deQuorvel"), &QAction::triggered, this,
            &MainWindow::ShowStateMap);
    connect(NewItem(*program, "mnu_OtherAddons"), &QAction::triggered, this,
            &MainWindow::ShowAddons);
    undoSave_ = NewItem(*program, "mnu_UndoSave");
    undoSave_->setEnabled(false);
    connect(undoSave_, &QAction::triggered, this, &MainWindow::UndoLastSave);
    program->addSeparator()->setObjectName(QStringLiteral("mnu_sep1"));
    connect(NewItem(*program, "mnu_end"), &QAction::triggered, this, &MainWindow::SaveAndClose);

    QMenu* config = NewMenu(*this, "mnu_Config");
    QMenu* language = NewMenu(*config, "mnu_Language");
    config->addMenu(language);
    langDe_ = NewItem(*language, "mnu_Lang_de");
    langEn_ = NewItem(*language, "mnu_Lang_en");
    // Two separate marks: loading the settings sets one and clears neither.
    langDe_->setCheckable(true);
    langEn_->setCheckable(true);
    connect(langDe_, &QAction::triggered, this, [this] { ChooseLanguage("de"); });
    connect(langEn_, &QAction::triggered, this, [this] { ChooseLanguage("en"); });

    QMenu* info = NewMenu(*this, "mnu_info");
    info->setTitle(QStringLiteral("?"));
    connect(NewItem(*info, "mnu_about"), &QAction::triggered, this, &MainWindow::ShowAbout);

    menuBar()->addMenu(program);
    sets_ = new SetsMenu(*menuBar(), state_, *this, [this] { return !stateMapPage_->isHidden(); });
    connect(sets_, &SetsMenu::applyRequested, this, &MainWindow::ApplySet);
    menuBar()->addMenu(config);
    menuBar()->addMenu(info);
}

void MainWindow::BuildBottomBar(QWidget& client) {
    // Created from the bottom of the stack up: bar, button pictures, labels.
    auto* bar = new QLabel(&client);
    PlacePicture(*bar, "MenuLeiste", ToPixels(kMenuLeiste), QStringLiteral(":/pictures/bar.png"));
    auto* imgSave = new ClickLabel(&client);
    PlacePicture(*imgSave, "ImgSave", ToPixels(kImgSave), QStringLiteral(":/pictures/button.png"));
    auto* imgClose = new ClickLabel(&client);
    PlacePicture(*imgClose, "ImgClose", ToPixels(kImgClose),
                 QStringLiteral(":/pictures/button.png"));
    connect(imgSave, &ClickLabel::clicked, this, &MainWindow::Save);
    connect(imgClose, &ClickLabel::clicked, this, &MainWindow::SaveAndClose);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    for (auto [label, name, place] : {std::tuple{&lblSave_, "lblSave", kLblSave},
                                      std::tuple{&lblClose_, "lblClose", kLblClose}}) {
        *label = new ClickLabel(&client);
        (*label)->setObjectName(QString::fromLatin1(name));
        (*label)->setGeometry(ToPixels(place));
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->setFont(font);
        SetTextColour(**label, RestColour());
    }
    // Any mouse button: the colour first, then the command in the same press.
    connect(lblSave_, &ClickLabel::pressed, this, [this] {
        SetTextColour(*lblSave_, kPressedSave);
        Save();
    });
    connect(lblSave_, &ClickLabel::released, this,
            [this] { SetTextColour(*lblSave_, RestColour()); });
    connect(lblClose_, &ClickLabel::pressed, this, [this] {
        SetTextColour(*lblClose_, kPressedClose);
        SaveAndClose();
    });
}

void MainWindow::Load() {
    imagesFolder_ = ImagesFolderFor(environment_.ProgramFolder, settings::PathSeparator());
    LoadSettings(state_);
    savedFlags_ = state_.AreaFlag;
    ShowLoadedSettings(state_, *this);
    TellUnreadPictures(RefreshAreaPictures(state_, *this, imagesFolder_));
    CheckDisk();
    installNotices_->Check(state_, onDisk_);
    qtTranslation_.Use(IsGerman(state_));
    ApplyCaptions(state_, *this);
    notices_->SetGerman(IsGerman(state_));
    TellConfigTrouble();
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
    TellUnreadPictures(ShowAreaPictures(*this, imagesFolder_, area, IsOn(state_.AreaFlag[area])));
    ShowPending();
}

// Said once, in one notice that grows with every picture found unreadable.
void MainWindow::TellUnreadPictures(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (std::find(unreadPictures_.begin(), unreadPictures_.end(), file) ==
            unreadPictures_.end()) {
            unreadPictures_.push_back(file);
        }
    }
    if (unreadPictures_.empty()) {
        return;
    }
    const PictureTrouble trouble{
        .folderMissing = !QFileInfo(ToQString(imagesFolder_)).isDir(),
        .count = unreadPictures_.size(),
        .first = ToUtf8(QFileInfo(ToQString(unreadPictures_.front())).fileName()),
    };
    notices_->Post({"noticeImages", NoticeKind::Warning,
                    PictureTroubleText(trouble, imagesFolder_, false),
                    PictureTroubleText(trouble, imagesFolder_, true), std::nullopt, true});
}

void MainWindow::TellConfigTrouble() {
    const ConfigTrouble trouble = CheckConfigFile(state_);
    if (trouble == ConfigTrouble::None) {
        return;
    }
    const std::string path =
        state_.settingsFile.empty() ? settings::ConfigFilePath() : state_.settingsFile;
    notices_->Post({"noticeConfig",
                    trouble == ConfigTrouble::Unreadable ? NoticeKind::Error : NoticeKind::Warning,
                    ConfigTroubleText(trouble, path, false), ConfigTroubleText(trouble, path, true),
                    std::nullopt, true});
}

std::optional<QString> MainWindow::PickFolderFrom(const std::optional<std::string>& current,
                                                  const FolderCheck& check) {
    const QString title = ToQString(ChooserTitle(state_.LanguageCode));
    // A folder that is gone opens the browser at the nearest one that is there.
    const std::string start =
        current
            ? NearestExistingFolder(
                  *current, [](const std::string& f) { return QFileInfo(ToQString(f)).isDir(); })
            : std::string();
    return environment_.PickFolder(*this, title, ToQString(start), IsGerman(state_), check);
}

void MainWindow::ChooseFolder(std::size_t area) {
    const std::optional<QString> chosen =
        PickFolderFrom(AreaFolderPrefix(state_, area), AddonFolderCheck(area, IsGerman(state_)));
    auto* box = findChild<QLineEdit*>(ToQString(kAreaControls[area].textBox));
    if (chosen && box) {
        const std::string path = ToUtf8(QDir::toNativeSeparators(*chosen));
        box->setText(ToQString(SceneryFolderFor(path)));
        // Stores the box's text and reloads everything, also after a refused write.
        installNotices_->AfterSettingsWrite(state_,
                                            StoreAddonFolder(state_, area, ToUtf8(box->text())));
    } else {
        LoadSettings(state_);
    }
    ShowLoadedSettings(state_, *this);
    // Another folder holds other files.
    CheckDisk();
    installNotices_->Check(state_, onDisk_);
}

void MainWindow::ChooseProductFolder() {
    // The states' folder as the user knows it, without the switching's
    // doubled separator.
    const std::optional<QString> chosen = PickFolderFrom(
        AreaFolderPrefix(state_, 0) ? std::optional(state_.ProductFolder) : std::nullopt);
    if (chosen) {
        // Stored as chosen, and everything reloaded, as for an add-on.
        installNotices_->AfterSettingsWrite(
            state_, StoreProductFolder(state_, ToUtf8(QDir::toNativeSeparators(*chosen))));
    } else {
        LoadSettings(state_);
    }
    ShowLoadedSettings(state_, *this);
    CheckDisk();
    installNotices_->Check(state_, onDisk_);
}

void MainWindow::ChooseLanguage(const char* code) {
    // Like every other handler, the window goes on when the write is refused:
    // the language shows now and the next start reads the old one.
    installNotices_->AfterSettingsWrite(state_, manager::ChooseLanguage(state_, code));
    langDe_->setChecked(IsGerman(state_));
    langEn_->setChecked(!IsGerman(state_));
    qtTranslation_.Use(IsGerman(state_));
    ApplyCaptions(state_, *this);
    notices_->SetGerman(IsGerman(state_));
    ShowDiskMarks(checkedFlags_, onDisk_, IsGerman(state_), *this);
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
    TellUnreadPictures(RefreshAreaPictures(state_, *this, imagesFolder_));
    setApplied_ = set;
    ShowSetApplied();
    ShowPending();
    const std::vector<std::size_t> missing = AreasWithoutFolder(set.on, CheckSceneryOnDisk(state_));
    if (missing.empty()) {
        notices_->Withdraw("noticeSetFolders");
        return;
    }
    std::optional<NoticeAction> action;
    if (std::any_of(missing.begin(), missing.end(),
                    [](std::size_t area) { return IsAddon(area); })) {
        action = NoticeAction{"Add-on folders", "Addon-Ordner", [this] { ShowAddons(); }};
    }
    notices_->Post({"noticeSetFolders", NoticeKind::Info,
                    MissingFoldersText(set.english, missing, false),
                    MissingFoldersText(set.german, missing, true), action, true});
}

void MainWindow::ShowSetApplied() {
    const bool german = IsGerman(state_);
    const QString name = ToQString(german ? setApplied_->german : setApplied_->english);
    lblStatus_->setText(
        german ? QStringLiteral("Set „%1“ angewendet: Speichern "
                                "schaltet die Dateien um.")
                     .arg(name)
               : QStringLiteral("Set \"%1\" applied: Save switches the files.").arg(name));
    lblStatus_->setToolTip(QString());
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
    TellUnreadPictures(RefreshAreaPictures(state_, *this, imagesFolder_));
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
    ShowDiskMarks(checkedFlags_, onDisk_, IsGerman(state_), *this);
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
