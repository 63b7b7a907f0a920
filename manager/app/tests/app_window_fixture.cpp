/*
 * Builds a throwaway install for each window test and drives the window in it. The constructor
 * lays out the folders and scenery files. WriteConfig then writes the switches and folder paths
 * into config.ini, and Open builds, loads and shows a MainWindow over them. A test may call
 * WriteConfig and Open again, and each Open replaces the earlier window. The helpers find controls
 * by objectName, throwing when no control bears the name, compare the pictures they show with
 * image files, and click at points of the client area as a mouse would.
 */
#include "app_window_fixture.h"

#include <QAction>
#include <QPixmap>
#include <QTest>
#include <algorithm>

#include "manager/core/area_files.h"
#include "manager/core/catalogue.h"
#include "settings/config_path.h"
#include "settings/program_folder.h"
#include "settings/settings.h"
#include "testkit/file_bytes.h"

namespace fs = std::filesystem;

namespace quorvel::manager::app::testing {

namespace {

// Puts both sides in one pixel format, so == compares pixels and not formats.
QImage Normalised(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

ManagerWindowTest::ManagerWindowTest() {
    program_ = root_ / "Manager";
    product_ = root_ / "Quorvel" / "Scenery";
    config_ = program_ / "config.ini";
    fs::create_directories(program_);
    fs::copy(QUORVEL_PACKAGE_IMAGES, program_ / "Images");
    fs::create_directories(product_);
    // The states' files all go into product_. Each add-on's files go into its own root/key/Scenery
    // folder, pushed in catalogue order, so addonFolders_[i] belongs to area kStateCount + i.
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        fs::path folder = product_;
        if (IsAddon(area)) {
            folder = root_ / std::string(AreaCatalogue[area].key) / "Scenery";
            fs::create_directories(folder);
            addonFolders_.push_back(folder);
        }
        for (const FileEntry& entry : AreaFileList(area)) {
            // Each file holds one zero byte; the string_view length of 1 is needed, because "\0"
            // read as a C string is empty.
            testkit::WriteBytes(folder / (entry.baseName + std::string(entry.activeExtension)),
                                std::string_view("\0", 1));
        }
    }
}

// Adds to config.ini rather than replacing it, so keys from an earlier call stay. A failed write
// ends this function only, through ASSERT_TRUE, not the calling test.
void ManagerWindowTest::WriteConfig(
    const std::vector<std::pair<std::string, std::string>>& configEntries) {
    const std::string file = config_.string();
    for (const auto& [key, value] : configEntries) {
        ASSERT_TRUE(settings::WriteSetting("CONFIG", key, value, file).ok());
    }
    ASSERT_TRUE(settings::WriteSetting("PATH", "Quorvel", product_.string(), file).ok());
    for (std::size_t i = 0; i < kAddonCount; ++i) {
        const std::string key(AreaCatalogue[kStateCount + i].key);
        ASSERT_TRUE(settings::WriteSetting("PATH", key, StoredFolder(addonFolders_[i]), file).ok());
    }
}

// The default is empty, so a missing key reads as "", as the language tests expect.
std::string ManagerWindowTest::Stored(const char* section, const char* key) const {
    return settings::ReadSetting(section, key, "", config_.string());
}

MainWindow& ManagerWindowTest::Open() {
    ManagerEnvironment environment;
    environment.ProgramFolder = program_.string();
    environment.ConfigFile = config_.string();
    environment.SystemLocale = systemLocale_;
    // For each call, the picker records the title, the start folder, the language and the check's
    // warning in parallel vectors, then answers folderAnswer_. The check runs only when both it
    // and an answer are present.
    environment.PickFolder = [this](QWidget&, const QString& title, const QString& start,
                                    bool german, const FolderCheck& check) {
        // The user takes the answer, warned or not.
        dialogWarnings_.push_back(check && folderAnswer_ ? check(*folderAnswer_) : std::nullopt);
        dialogTitles_.push_back(title);
        dialogStarts_.push_back(start);
        dialogGerman_.push_back(german);
        return folderAnswer_;
    };
    // Assigning window_ destroys the window of an earlier Open.
    window_ = std::make_unique<MainWindow>(std::move(environment));
    window_->Load();
    window_->show();
    return *window_;
}

QWidget& ManagerWindowTest::Control(const char* name) const {
    auto* control = window_->findChild<QWidget*>(QString::fromLatin1(name));
    if (control == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return *control;
}

QWidget& ManagerWindowTest::Client() const {
    return Control("Client");
}

QLabel& ManagerWindowTest::Picture(const char* name) const {
    auto* picture = qobject_cast<QLabel*>(&Control(name));
    if (picture == nullptr) {
        throw std::runtime_error(std::string("not a picture: ") + name);
    }
    return *picture;
}

QLineEdit& ManagerWindowTest::TextBox(const char* name) const {
    auto* box = qobject_cast<QLineEdit*>(&Control(name));
    if (box == nullptr) {
        throw std::runtime_error(std::string("not a text box: ") + name);
    }
    return *box;
}

// A file that can't be read makes this false, so a missing expected picture never passes.
bool ManagerWindowTest::Shows(const char* control, const QString& file) const {
    const QImage expected(file);
    // Through a pixmap as the control holds it, so both sides are rounded alike.
    return !expected.isNull() && Normalised(Picture(control).pixmap().toImage()) ==
                                     Normalised(QPixmap::fromImage(expected).toImage());
}

bool ManagerWindowTest::ShowsImage(const char* control, const char* imageFile) const {
    return Shows(control, QString::fromStdString((program_ / "Images" / imageFile).string()));
}

// childAt gives the deepest widget at the point, the one on top, so overlapping pictures get the
// click a user's click would give them. The point is then mapped into that widget's coordinates.
void ManagerWindowTest::ClickAt(QPoint clientPoint, Qt::MouseButton button) {
    QWidget* client = &Client();
    QWidget* target = client->childAt(clientPoint);
    ASSERT_NE(target, nullptr) << "nothing at " << clientPoint.x() << "," << clientPoint.y();
    QTest::mouseClick(target, button, {}, target->mapFrom(client, clientPoint));
}

void ManagerWindowTest::ClickCentreOf(const char* control) {
    QWidget& c = Control(control);
    ClickAt(c.mapTo(&Client(), c.rect().center()));
}

// Runs the item as a menu click would, without opening its menu.
void ManagerWindowTest::Trigger(const char* menuItem) {
    auto* item = window_->findChild<QAction*>(QString::fromLatin1(menuItem));
    if (item == nullptr) {
        throw std::runtime_error(std::string("no menu item ") + menuItem);
    }
    item->trigger();
}

bool ManagerWindowTest::Exists(const fs::path& file) const {
    return fs::exists(file);
}

fs::path ManagerWindowTest::StateFile(const std::string& name) const {
    return product_ / name;
}

// E.g. a folder ending in Scenery gets the platform's separator appended, as a PATH entry keeps
// it.
std::string ManagerWindowTest::StoredFolder(const fs::path& folder) {
    return settings::WithFinalSeparator(folder.string(), settings::PathSeparator());
}

std::string ManagerWindowTest::Native(std::string path) {
    std::replace(path.begin(), path.end(), '/', settings::PathSeparator());
    return path;
}

}  // namespace quorvel::manager::app::testing
