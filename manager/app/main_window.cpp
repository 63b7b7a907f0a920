#include "manager/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "manager/app/about_page.h"
#include "manager/app/addon_page.h"
#include "manager/app/click_label.h"
#include "manager/app/images_folder.h"
#include "manager/app/install_notices.h"
#include "manager/app/module.h"
#include "manager/app/notice_area.h"
#include "manager/app/picture.h"
#include "manager/app/product_folder_row.h"
#include "manager/app/qt_text.h"
#include "manager/app/save_status.h"
#include "manager/app/state_map_page.h"
#include "manager/app/window_layout.h"
#include "manager/core/area_folder.h"
#include "manager/core/folder_chooser.h"
#include "manager/core/load_settings.h"
#include "manager/core/setting_writes.h"
#include "manager/core/switch_scenery.h"
#include "settings/program_folder.h"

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

// The system colour of button shadows, the labels' colour of rest.
QColor RestColour() {
    return QApplication::palette().color(QPalette::Dark);
}

const QColor kPressedSave(255, 128, 0);
const QColor kPressedClose(0, 192, 0);

}  // namespace

MainWindow::MainWindow(ManagerEnvironment environment, QWidget* parent)
    : QMainWindow(parent), environment_(std::move(environment)) {
    RegisterBuiltInPictures();
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    state_.settingsFile = environment_.ConfigFile;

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
    PlaceDiskMarks(*stateMapPage_, *addonPage_);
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
    ShowLoadedSettings(state_, *this);
    RefreshAreaPictures(state_, *this, imagesFolder_);
    CheckDisk();
    installNotices_->Check(state_, onDisk_);
    ApplyCaptions(state_, *this);
    notices_->SetGerman(IsGerman(state_));
    stateMapPage_->move(ToPixels(kPage).topLeft());
    aboutPage_->StartTimer();
}

void MainWindow::ShowCentred() {
    show();
    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - rect().center());
}

void MainWindow::ToggleArea(std::size_t area) {
    ShowAreaPictures(*this, imagesFolder_, area, state_.AreaFlag[area] != 1);
    // A refused write leaves the flag switched in memory; the next save
    // follows it. A refusal for want of rights is told.
    installNotices_->AfterSettingsWrite(state_, SwitchArea(state_, area));
}

void MainWindow::ChooseFolder(std::size_t area) {
    const QString title = ToQString(ChooserTitle(state_.LanguageCode));
    const std::optional<std::string> current = AreaFolderPrefix(state_, area);
    const std::optional<QString> chosen =
        environment_.PickFolder(*this, title, current ? ToQString(*current) : QString());
    auto* box = findChild<QLineEdit*>(ToQString(AreaCatalogue[area].textBox));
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
    const QString title = ToQString(ChooserTitle(state_.LanguageCode));
    const std::optional<std::string> current = AreaFolderPrefix(state_, 0);
    const std::optional<QString> chosen = environment_.PickFolder(
        *this, title, current ? ToQString(state_.ProductFolder) : QString());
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
    ApplyCaptions(state_, *this);
    notices_->SetGerman(IsGerman(state_));
    ShowDiskMarks(checkedFlags_, onDisk_, IsGerman(state_), *this);
    if (lastSave_) {
        ShowSaveStatus(*lblStatus_, *lastSave_, IsGerman(state_));
    }
}

void MainWindow::Save() {
    lastSave_ = SwitchSceneryFiles(state_);
    ShowSaveStatus(*lblStatus_, *lastSave_, IsGerman(state_));
    installNotices_->AfterSave(state_, *lastSave_);
    CheckDisk();
}

void MainWindow::SaveAndClose() {
    (void)SwitchSceneryFiles(state_);
    close();
}

// Each folder is read once; what was found shows until the next check.
void MainWindow::CheckDisk() {
    onDisk_ = CheckSceneryOnDisk(state_);
    checkedFlags_ = state_.AreaFlag;
    ShowDiskMarks(checkedFlags_, onDisk_, IsGerman(state_), *this);
}

void MainWindow::ShowSwitchList() {
    if (lastSave_) {
        app::ShowSwitchList(*this, *lastSave_, IsGerman(state_));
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
