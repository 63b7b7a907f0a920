// The install as the window tells of it before any click: the package's
// scenery folder not set or missing (with the way to set it, and its row on
// the folder page), and a config.ini the manager may not write.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app_window_fixture.h"
#include "manager/app/notice_area.h"
#include "manager/core/catalogue.h"
#include "settings/settings.h"
#include "testkit/file_bytes.h"

namespace quorvel::manager::app::testing {
namespace {

namespace fs = std::filesystem;

class InstallNoticesTest : public ManagerWindowTest {
  protected:
    QString NoticeText(const char* id) const {
        return ReadableText(*Control(id).findChild<QLabel*>(QStringLiteral("text")));
    }
    QPushButton* NoticeAction(const char* id) const {
        return Control(id).findChild<QPushButton*>(QStringLiteral("action"));
    }
    void StoreProductFolder(const std::string& folder) {
        ASSERT_TRUE(settings::WriteSetting("PATH", "Quorvel", folder, config_.string()).ok());
    }
};

TEST_F(InstallNoticesTest, AProductFolderNotSetOrMissingIsToldAtStartWithTheWayToSetIt) {
    struct Case {
        const char* what;
        std::string stored;
        const char* english;
    };
    const Case cases[] = {
        {"not set", "", "The package's scenery folder is not set"},
        {"missing", (root_ / "gone").string(), "does not exist"},
    };
    for (const Case& c : cases) {
        WriteConfig({});
        StoreProductFolder(c.stored);
        Open();
        ASSERT_TRUE(window_->Notices().Shows("noticeProductFolder")) << c.what;
        EXPECT_TRUE(NoticeText("noticeProductFolder").contains(QString::fromLatin1(c.english)))
            << NoticeText("noticeProductFolder").toStdString();
        EXPECT_TRUE(NoticeText("noticeProductFolder").contains(QStringLiteral("\"Quorvel\"")));

        // The notice's command is the folder row's chooser: the chosen
        // folder is stored as it is, and the notice goes.
        folderAnswer_ = QString::fromStdString(product_.string());
        ASSERT_NE(NoticeAction("noticeProductFolder"), nullptr);
        NoticeAction("noticeProductFolder")->click();
        EXPECT_EQ(Stored("PATH", "Quorvel"), product_.string()) << c.what;
        EXPECT_EQ(TextBox("txtQuorvel").text().toStdString(), StoredFolder(product_));
        EXPECT_FALSE(window_->Notices().Shows("noticeProductFolder")) << c.what;
    }
}

TEST_F(InstallNoticesTest, AFolderThatIsThereGivesNoNotice) {
    WriteConfig({});
    Open();
    EXPECT_FALSE(window_->Notices().Shows("noticeProductFolder"));
    EXPECT_FALSE(window_->Notices().Shows("noticeWriteRights"));
    EXPECT_EQ(TextBox("txtQuorvel").text().toStdString(), StoredFolder(product_));
}

TEST_F(InstallNoticesTest, TheFolderRowStoresTheChosenFolderWithoutAddingScenery) {
    WriteConfig({{"BY", "1"}});
    Open();
    Trigger("mnu_OtherAddons");
    const fs::path chosen = root_ / "Quorvel";  // holds Scenery, but is taken as it is
    folderAnswer_ = QString::fromStdString(chosen.string());
    ClickCentreOf("cmdQuorvel");
    EXPECT_EQ(Stored("PATH", "Quorvel"), chosen.string());
    EXPECT_EQ(window_->State().ProductFolder, StoredFolder(chosen));
    EXPECT_EQ(dialogStarts_.at(0).toStdString(), StoredFolder(product_))
        << "the chooser opens at the current folder";
    // Bayern's files aren't in the new folder: the notice stays away (the
    // folder is there), and the state's mark tells of the missing files.
    EXPECT_FALSE(window_->Notices().Shows("noticeProductFolder"));
}

TEST_F(InstallNoticesTest, ARelativeFolderShowsWhereItLiesBesideTheProgram) {
    WriteConfig({});
    StoreProductFolder(Native("Scenery/"));
    fs::create_directories(program_ / "Scenery");
    Open();
    EXPECT_EQ(TextBox("txtQuorvel").text().toStdString(), StoredFolder(program_ / "Scenery"));
    EXPECT_FALSE(window_->Notices().Shows("noticeProductFolder"));
}

// The config.ini the zip and the installer ship, beside the programs with the
// package's states in the Scenery folder it names: the first start has
// nothing to tell. A template without the areas' switches would raise the
// notice of a config.ini without them; one with an add-on switched on but no
// folder would mark it.
TEST_F(InstallNoticesTest, TheShippedConfigStartsWithoutNoticeOrMark) {
    std::string shipped = testkit::ReadBytes(fs::path(QUORVEL_PACKAGE_CONFIG)).value();
    std::replace(shipped.begin(), shipped.end(), '\\', Native("/").front());
    testkit::WriteBytes(config_, shipped);
    fs::rename(product_, program_ / "Scenery");
    Open();
    std::vector<std::string> shown;
    for (const QFrame* row :
         window_->Notices().findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        shown.push_back(row->objectName().toStdString());
    }
    EXPECT_TRUE(shown.empty()) << "first notice: " << shown.front();
    for (const AreaRow& area : AreaCatalogue) {
        EXPECT_TRUE(Picture(("DiskMark" + std::string(area.key)).c_str()).isHidden())
            << area.key << " is marked";
    }
}

// The shipped config.ini names "Scenery\\" as Windows writes it: on every
// platform the folder beside the program, where a click and Save switch files.
TEST_F(InstallNoticesTest, TheShippedSceneryFolderLiesBesideTheProgramAsItIsWritten) {
    testkit::WriteBytes(config_, testkit::ReadBytes(fs::path(QUORVEL_PACKAGE_CONFIG)).value());
    ASSERT_EQ(settings::ReadSetting("PATH", "Quorvel", "", config_.string()), "Scenery\\");
    fs::rename(product_, program_ / "Scenery");
    Open();
    EXPECT_EQ(TextBox("txtQuorvel").text().toStdString(), StoredFolder(program_ / "Scenery"));
    EXPECT_FALSE(window_->Notices().Shows("noticeProductFolder"));
    ClickCentreOf("ImgBY");
    ClickCentreOf("ImgSave");
    EXPECT_TRUE(Exists(program_ / "Scenery" / "Bayern_01.zq"));
}

// A config.ini without write permission: the POSIX store refuses it even
// for the superuser, as Windows refuses a read-only file; Wine run by the
// superuser writes it all the same.
TEST_F(InstallNoticesTest, AConfigThatMayNotBeWrittenIsToldAtStartAndNothingIsLost) {
    WriteConfig({{"BY", "1"}});
    const auto before = testkit::ReadBytes(config_);
    fs::permissions(config_,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (settings::MayWriteSettings(config_.string())) {
        fs::permissions(config_, fs::perms::owner_all);
        GTEST_SKIP() << "this system writes through the read-only attribute";
    }
    Open();
    ASSERT_TRUE(window_->Notices().Shows("noticeWriteRights"));
    EXPECT_TRUE(NoticeText("noticeWriteRights").contains(QString::fromStdString(config_.string())));
    Trigger("mnu_Lang_de");
    EXPECT_TRUE(NoticeText("noticeWriteRights").startsWith(QStringLiteral("Keine Schreibrechte")));
    EXPECT_EQ(testkit::ReadBytes(config_), before);
    fs::permissions(config_, fs::perms::owner_all);
}

// What of a notice row the window cuts, empty where it shows all: lines
// beyond the text's height, a word (not a path) wider than its line, a
// caption wider than its button, a row beyond the window.
std::string CutOf(const QFrame& row, const QWidget& window) {
    const auto* text = row.findChild<QLabel*>(QStringLiteral("text"));
    const int width = text->contentsRect().width();
    if (text->height() < text->heightForWidth(text->width())) {
        return "its lines are cut at the bottom";
    }
    // What can't be broken: the pieces between blanks and the break
    // opportunities a path gets after its separators.
    const QStringList words =
        text->text().split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")));
    for (const QString& word : words) {
        if (text->fontMetrics().horizontalAdvance(word) > width) {
            return "the word " + word.toStdString() + " is cut";
        }
    }
    for (const auto* button : row.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->width() < button->sizeHint().width()) {
            return "the caption " + button->text().toStdString() + " is cut";
        }
    }
    const QRect inWindow(row.mapTo(&window, QPoint(0, 0)), row.size());
    if (!window.rect().contains(inWindow)) {
        return "the row lies beyond the window";
    }
    return {};
}

// Several notices at once, a read-only config.ini among them, in either
// language: every word, line and caption is shown.
TEST_F(InstallNoticesTest, NoNoticeIsCutInEitherLanguage) {
    WriteConfig({});  // no switch at all
    StoreProductFolder((root_ / "Quorvel" / "gone").string());
    fs::permissions(config_,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const bool readOnly = !settings::MayWriteSettings(config_.string());
    Open();
    if (LettersAreMeasuredAsBoxes(Control("noticeConfig").font())) {
        GTEST_SKIP() << "this platform measures letters as boxes";
    }
    std::set<std::string> seen;
    for (const char* language : {"mnu_Lang_en", "mnu_Lang_de"}) {
        Trigger(language);
        QCoreApplication::processEvents();
        const auto rows =
            window_->Notices().findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QFrame* row : rows) {
            if (!row->isVisible()) {
                continue;  // withdrawn, gone with the next events
            }
            seen.insert(row->objectName().toStdString());
            EXPECT_EQ(CutOf(*row, *window_), "")
                << language << ' ' << row->objectName().toStdString();
        }
    }
    EXPECT_TRUE(seen.count("noticeProductFolder") == 1 && seen.count("noticeConfig") == 1)
        << seen.size();
    EXPECT_EQ(seen.count("noticeWriteRights"), readOnly ? 1u : 0u);
    fs::permissions(config_, fs::perms::owner_all);
}

}  // namespace
}  // namespace quorvel::manager::app::testing
