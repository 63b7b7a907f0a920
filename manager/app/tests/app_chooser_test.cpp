/*
 * Tests the folder chooser. The first four tests run PickFolderNatively against the real
 * QFileDialog. Because that call blocks until the dialog closes, each of them queues a zero-delay
 * timer that fires inside the dialog's modal loop, finds the dialog as the active modal widget,
 * reads or edits it and closes it. The remaining tests use the ManagerWindowTest fixture and open
 * the other add-ons page with mnu_OtherAddons. There, as these tests use them, folderAnswer_ gives
 * the chooser's answer, while dialogStarts_, dialogTitles_, dialogGerman_ and dialogWarnings_
 * record what each Command button's click asked of it.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app_window_fixture.h"
#include "manager/app/folder_dialog.h"
#include "settings/settings.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager::app::testing {
namespace {

// The real dialog, answered by a timer: its buttons speak the window's language.
TEST(FolderDialog, ItsButtonsFollowTheWindowsLanguage) {
    QWidget owner;
    for (const bool german : {false, true}) {
        QString title;
        QStringList buttons;
        // Queued before the blocking call, so it runs once the dialog's own event loop is turning.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            title = dialog->windowTitle();
            for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
                buttons << button->text();
            }
            // Rejecting makes PickFolderNatively return no folder, which the next check expects.
            dialog->reject();
        });
        EXPECT_EQ(PickFolderNatively(owner, QStringLiteral("Titel"), QString(), german),
                  std::nullopt);
        EXPECT_EQ(title, "Titel");
        // fromUtf8 because the German caption holds a non-ASCII letter.
        EXPECT_TRUE(buttons.contains(german ? QString::fromUtf8("Auswählen") : "Choose"))
            << buttons.join(',').toStdString();
        EXPECT_TRUE(buttons.contains(german ? "Abbrechen" : "Cancel"))
            << buttons.join(',').toStdString();
    }
}

// A path pasted into the name box is taken by one click on the accept
// button, with or without a separator at its end, in either language.
TEST(FolderDialog, OneClickTakesAPastedPath) {
    testkit::TempFolder temp;
    const auto typed = temp.path() / "Addon" / "Scenery";
    // The folder must exist for the dialog to accept it.
    std::filesystem::create_directories(typed);
    // Forward slashes, the form in which the dialog answers, so the comparison at the end matches
    // on every platform.
    const QString path = QDir::fromNativeSeparators(QString::fromStdString(typed.string()));
    for (const bool german : {false, true}) {
        // Once bare and once with a trailing '/', in each language: four runs.
        for (const QString& text : {path, path + '/'}) {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) {
                    return;
                }
                // The test relies on Qt's own dialog naming its file-name box fileNameEdit.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(text);
                for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                    if (button->text() == (german ? QString::fromUtf8("Auswählen") : "Choose")) {
                        QTest::mouseClick(button, Qt::LeftButton);
                    }
                }
                // A second click would hide the fault; a dialog still open is it.
                QTimer::singleShot(200, dialog, [dialog] {
                    // The timer is parented to the dialog, so if one click already closed and
                    // destroyed it, this never fires; otherwise it rejects, and the assertion
                    // below reports the open dialog.
                    if (dialog->isVisible()) {
                        dialog->reject();
                    }
                });
            });
            // The temporary owner lives until the end of the full expression, so through the whole
            // call.
            const std::optional<QString> chosen = PickFolderNatively(
                *std::make_unique<QWidget>(), QStringLiteral("Titel"), QString(), german);
            ASSERT_TRUE(chosen.has_value()) << text.toStdString();
            // cleanPath drops the trailing '/' of the second variant before the comparison.
            EXPECT_EQ(QDir::cleanPath(*chosen), path) << text.toStdString();
        }
    }
}

// Typing a path opens the name box's list of completions; one click on the
// accept button closes that list and takes the path, where Qt's list would
// eat the click and leave the dialog open.
TEST(FolderDialog, OneClickTakesATypedPathWhileItsCompletionsShow) {
    testkit::TempFolder temp;
    const QString path = QDir::fromNativeSeparators(QString::fromStdString(temp.path().string()));
    for (const bool german : {false, true}) {
        bool popupShown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // A fatal assertion here only leaves the lambda; the failure is still recorded for the
            // test.
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(path);
            // The list of completions, as typing shows it.
            name->completer()->popup()->show();
            // Proves the popup really grabbed the pointer; without it the test could pass without
            // exercising the case it names.
            popupShown = QApplication::activePopupWidget() != nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == (german ? QString::fromUtf8("Auswählen") : "Choose")) {
                    // Sent to the window at the button's centre, as a real pointer's click
                    // arrives, so the open popup gets its chance to eat it; a click sent straight
                    // to the button would bypass the popup.
                    QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                                      button->mapTo(button->window(), button->rect().center()));
                }
            }
            QTimer::singleShot(200, dialog, [dialog] {
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            });
        });
        const std::optional<QString> chosen = PickFolderNatively(
            *std::make_unique<QWidget>(), QStringLiteral("Titel"), QString(), german);
        EXPECT_TRUE(popupShown);
        // If the click was eaten, the 200 ms timer rejects the dialog and the answer is empty.
        ASSERT_TRUE(chosen.has_value()) << "one click left the dialog open";
        EXPECT_EQ(QDir::cleanPath(*chosen), path);
    }
}

// The real dialog warns of a folder its check finds wrong, in the window's
// language: "choose again" keeps it open, "use it anyway" takes the folder.
TEST(FolderDialog, AWarnedFolderIsTakenOnlyWhenTheUserSaysSo) {
    testkit::TempFolder temp;
    const QString path = QDir::fromNativeSeparators(QString::fromStdString(temp.path().string()));
    for (const bool german : {false, true}) {
        QStringList warnings;
        QStringList buttons;
        int accepts = 0;
        // Clicks the accept button, then answers the warning with answer.
        const auto acceptAndAnswer = [&](QFileDialog& dialog, const char* answer) {
            // Queued before the click, because the warning box opens modally inside the click and
            // blocks until this answers it.
            QTimer::singleShot(0, [&, answer] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->objectName(), "WrongFolderWarning");
                warnings << box->text();
                for (const QPushButton* button : box->findChildren<QPushButton*>()) {
                    buttons << button->text();
                }
                // answer is the object name of the button to press, cmdChooseAgain or
                // cmdUseAnyway.
                box->findChild<QPushButton*>(QString::fromLatin1(answer))->click();
            });
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == (german ? QString::fromUtf8("Auswählen") : "Choose")) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    // Counts the accept clicks, proving the caption was found each time.
                    ++accepts;
                }
            }
        };
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            acceptAndAnswer(*dialog, "cmdChooseAgain");
            // After "choose again" the chooser must still be open for the second attempt.
            EXPECT_TRUE(dialog->isVisible()) << "open to choose again";
            acceptAndAnswer(*dialog, "cmdUseAnyway");
            // Rejecting only a dialog still open makes a failed "use it anyway" show up as an
            // empty answer below, not as a hang.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        // The check finds fault with every folder, so each accept brings up the warning.
        const auto check = [](const QString& folder) -> std::optional<QString> {
            return "nothing in " + folder;
        };
        const std::optional<QString> chosen = PickFolderNatively(
            *std::make_unique<QWidget>(), QStringLiteral("Titel"), QString(), german, check);
        EXPECT_EQ(accepts, 2);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(QDir::cleanPath(*chosen), path);
        // One warning per accept, each carrying the check's text verbatim.
        EXPECT_EQ(warnings, QStringList({"nothing in " + path, "nothing in " + path}));
        EXPECT_TRUE(buttons.contains(german ? QString::fromUtf8("Anderen Ordner wählen")
                                            : "Choose another folder"))
            << buttons.join(',').toStdString();
        EXPECT_TRUE(
            buttons.contains(german ? QString::fromUtf8("Trotzdem übernehmen") : "Use it anyway"))
            << buttons.join(',').toStdString();
    }
}

// One click of command with chosen, a folder under root_, as the answer; addon is the add-on the
// warning must name.
struct WarningCase {
    const char* command;
    const char* chosen;
    const char* addon;  // the one warned of, or nothing
};

// Valdora 2's folder chosen for Valdora 1 is warned of, naming Valdora 1, in
// the window's language; an add-on's own folder, or its parent, is not.
TEST_F(ManagerWindowTest, ChooserWarnsOfAFolderWithoutTheAddonsFiles) {
    const WarningCase cases[] = {
        {"Command1", "VD2", "Valdora 1"},
        {"Command1", "VD2/Scenery", "Valdora 1"},
        {"Command1", "VD1", nullptr},
        {"Command1", "VD1/Scenery", nullptr},
        {"Command5", "VD1", "Havelflug 2006"},
        {"Command5", "Havelflug", nullptr},
        {"Command6", "Quorvel", "Valdora Bremen"},
    };
    // The config is rewritten and the window reopened for each language, so the warning's words
    // follow it.
    for (const char* language : {"de", "en"}) {
        WriteConfig({{"Language", language}});
        Open();
        Trigger("mnu_OtherAddons");
        for (const WarningCase& c : cases) {
            // Cleared per case: each click must add exactly one entry, an empty optional when
            // nothing was warned of.
            dialogWarnings_.clear();
            folderAnswer_ = QString::fromStdString((root_ / c.chosen).string());
            ClickCentreOf(c.command);
            ASSERT_EQ(dialogWarnings_.size(), 1u);
            const std::optional<QString>& warning = dialogWarnings_[0];
            ASSERT_EQ(warning.has_value(), c.addon != nullptr) << c.command << ' ' << c.chosen;
            if (warning) {
                EXPECT_TRUE(warning->contains(QString::fromLatin1(c.addon)))
                    << warning->toStdString();
                // language is a char pointer, so it is compared through std::string.
                EXPECT_TRUE(warning->contains(language == std::string("de") ? "keine Datei"
                                                                            : "none of the files"))
                    << warning->toStdString();
            }
        }
    }
}

// A folder the dialog answers and the text expected in config.ini, before conversion to the
// platform's separators.
struct ChooserCase {
    const char* chosen;
    const char* stored;
};

TEST_F(ManagerWindowTest, ChosenFolderIsStoredAsASceneryFolder) {
    // "Scenery/" is added unless the last part is exactly "Scenery", with or without a trailing
    // '/'. The match is case-sensitive, so ".../scenery" gains ".../scenery/Scenery/", and "/"
    // becomes "//Scenery/".
    const ChooserCase cases[] = {
        {"/addons/Area1", "/addons/Area1/Scenery/"},
        {"/addons/Area1/Scenery", "/addons/Area1/Scenery/"},
        {"/addons/Area1/Scenery/", "/addons/Area1/Scenery/"},
        {"/addons/Area1/scenery", "/addons/Area1/scenery/Scenery/"},
        {"/", "//Scenery/"},
    };
    WriteConfig({});
    Open();
    Trigger("mnu_OtherAddons");
    for (const ChooserCase& c : cases) {
        folderAnswer_ = QString::fromLatin1(c.chosen);
        ClickCentreOf("Command4");
        // The dialog answers with '/' as Qt does; the store holds the
        // platform's separator.
        const std::string stored = Native(c.stored);
        // Command4 belongs to VD4 in config.ini, txtVD4 on the page and index 3 of AddonFolder;
        // all three must agree.
        EXPECT_EQ(Stored("PATH", "VD4"), stored) << c.chosen;
        EXPECT_EQ(TextBox("txtVD4").text().toStdString(), stored) << c.chosen;
        EXPECT_EQ(window_->State().AddonFolder[3], stored) << c.chosen;
    }
}

TEST_F(ManagerWindowTest, ChooserOpensAtTheAddonsCurrentFolder) {
    WriteConfig({});
    // VD3 holds an empty folder, which Command3 uses at the end.
    ASSERT_TRUE(settings::WriteSetting("PATH", "VD3", "", config_.string()).ok());
    Open();
    Trigger("mnu_OtherAddons");
    ClickCentreOf("Command2");
    // Created so the chosen folder's Scenery exists when the chooser next opens there.
    std::filesystem::create_directories(root_ / "Elsewhere" / "Scenery");
    folderAnswer_ = QString::fromStdString((root_ / "Elsewhere").string());
    ClickCentreOf("Command4");
    ClickCentreOf("Command4");
    ClickCentreOf("Command3");
    ASSERT_EQ(dialogStarts_.size(), 4u);
    // Each chooser opens at its add-on's stored folder: Command2 at VD2, the first Command4 at
    // VD4, and the second Command4 at the folder just stored.
    EXPECT_EQ(dialogStarts_[0].toStdString(), StoredFolder(addonFolders_[1]));
    EXPECT_EQ(dialogStarts_[1].toStdString(), StoredFolder(addonFolders_[3]));
    EXPECT_EQ(dialogStarts_[2].toStdString(), StoredFolder(root_ / "Elsewhere" / "Scenery"))
        << "the folder chosen last";
    EXPECT_EQ(dialogStarts_[3], QString()) << "a folder never set opens where the dialog likes";
}

// The stored folder is missing three levels deep; the chooser walks up past Scenery, deeper and
// gone to root_/VD2.
TEST_F(ManagerWindowTest, ChooserForAMissingFolderOpensAtTheNearestFolderThatExists) {
    WriteConfig({});
    const auto gone = root_ / "VD2" / "gone" / "deeper" / "Scenery";
    ASSERT_TRUE(settings::WriteSetting("PATH", "VD2", StoredFolder(gone), config_.string()).ok());
    Open();
    Trigger("mnu_OtherAddons");
    ClickCentreOf("Command2");
    ASSERT_EQ(dialogStarts_.size(), 1u);
    EXPECT_EQ(dialogStarts_[0].toStdString(), StoredFolder(root_ / "VD2"));
}

TEST_F(ManagerWindowTest, ChooserTitleFollowsTheLanguage) {
    // The value "DE" in capitals leaves the window in English, as the first title shows; only the
    // menu item at mnu_Lang_de makes it German.
    WriteConfig({{"Language", "DE"}});
    Open();
    Trigger("mnu_OtherAddons");
    ClickCentreOf("Command1");
    Trigger("mnu_Lang_de");
    ClickCentreOf("Command1");
    ASSERT_EQ(dialogTitles_.size(), 2u);
    EXPECT_EQ(dialogTitles_[0], "Please Choose Scenery Folder");
    EXPECT_EQ(dialogTitles_[1], QString::fromUtf8("Bitte Scenery Ordner auswählen"));
    // dialogGerman_ records the language flag passed with each call, which decides the buttons'
    // captions.
    EXPECT_EQ(dialogGerman_, (std::vector<bool>{false, true})) << "its buttons follow too";
}

// Qt's own words in the folder chooser (its file type, its columns) speak
// the window's language, German from the translation beside the program.
TEST_F(ManagerWindowTest, TheChoosersOwnWordsFollowTheLanguage) {
    std::filesystem::create_directories(program_ / "translations");
    // Placed in translations beside the program, where the German Qt words are loaded from.
    std::filesystem::copy_file(QUORVEL_QT_GERMAN_TRANSLATION,
                               program_ / "translations" / "qtbase_de.qm");
    WriteConfig({{"Language", "de"}});
    Open();
    for (const char* language : {"de", "en"}) {
        if (std::string(language) == "en") {
            Trigger("mnu_Lang_en");
        }
        QStringList types;
        QTimer::singleShot(0, [&types] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                types << (combo != nullptr ? combo->currentText() : QString());
                dialog->reject();
            }
        });
        // Called directly with the window as owner, so only the language passed here decides the
        // dialog's words.
        PickFolderNatively(*window_, QStringLiteral("Titel"), QString(), language[0] == 'd');
        // The file-type filter's text comes from Qt's own translation, not from the program.
        EXPECT_EQ(types, QStringList(language[0] == 'd' ? "Alle Dateien (*)" : "All Files (*)"))
            << language;
    }
}

TEST_F(ManagerWindowTest, CancelReloadsEverythingAndDropsHandEdits) {
    // BY starts on, then is turned off in config.ini while the window is open.
    WriteConfig({{"BY", "1"}});
    Open();
    Trigger("mnu_OtherAddons");
    auto& box = TextBox("txtVD2");
    box.setText("typed by hand");
    // The flag changed in config.ini behind the window's back is read again.
    ASSERT_TRUE(settings::WriteSetting("CONFIG", "BY", "0", config_.string()).ok());
    // With no answer, the chooser counts as cancelled, and cancelling reloads everything from
    // config.ini.
    folderAnswer_.reset();
    ClickCentreOf("Command2");
    // The hand-typed text is gone; the box shows the stored folder again.
    EXPECT_EQ(box.text().toStdString(), StoredFolder(addonFolders_[1]));
    EXPECT_EQ(Stored("PATH", "VD2"), StoredFolder(addonFolders_[1]));
    // AreaFlag[1] is BY's flag, read again as 0.
    EXPECT_EQ(window_->State().AreaFlag[1], 0);
    // Loading doesn't refresh the pictures.
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern.gif"));
}

TEST_F(ManagerWindowTest, RefusedStoreLosesTheChoice) {
    WriteConfig({});
    Open();
    Trigger("mnu_OtherAddons");
    // A folder in config.ini's place: every write is refused and every read empty.
    std::filesystem::remove(config_);
    std::filesystem::create_directory(config_);
    folderAnswer_ = QString::fromLatin1("/elsewhere");
    ClickCentreOf("Command3");
    // The chosen folder is lost: an empty stored folder shows as the separator alone.
    EXPECT_EQ(TextBox("txtVD3").text().toStdString(), Native("/"))
        << "the box shows what config.ini holds: nothing";
    EXPECT_EQ(window_->State().AddonFolder[2], Native("/"));
}

}  // namespace
}  // namespace quorvel::manager::app::testing
