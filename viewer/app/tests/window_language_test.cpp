// The window's language reaches every text it shows: Qt's own (context
// menus, dialog buttons, key names in shortcuts) and the status line's.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "qtshared/qt_translation.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/window_fixture.h"

namespace quorvel::viewer::app::testing {
namespace {

struct LanguageCase {
    const char* language;   // config.ini's value
    const char* switchTo;   // the other language's menu item
    const char* paste;      // the line edit's context menu
    const char* cancel;     // a message box's button
    const char* search;     // the search item's shortcut as the menu shows it
    const char* latitude;   // Label3
    const char* longitude;  // Label5
};

const LanguageCase kGerman{"Deutsch", "mnu_en",  "Einfügen", "Abbrechen",
                           "Strg+F",  "Breite:", "Länge:"};
const LanguageCase kEnglish{"English", "mnu_de",    "Paste",     "Cancel",
                            "Ctrl+F",  "Latitude:", "Longitude:"};

class WindowLanguageTest : public WindowFixture {
  protected:
    void StartIn(const LanguageCase& language) {
        folder.WriteConfig(std::string("[Sprache]\nLanguage=") + language.language +
                           "\nHideStartUpBox=1\n\n[Daten]\nSchluessel=RJ0937\n");
        Start();
    }

    // The texts of the search box's context menu, without mnemonics and keys.
    QStringList ContextMenuTexts() {
        std::unique_ptr<QMenu> menu(Child<QLineEdit>("txtSearch")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text().remove('&').section('\t', 0, 0);
        }
        return texts;
    }

    QString CancelButtonText() {
        QMessageBox box(QMessageBox::NoIcon, "t", "t", QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text().remove('&');
    }

    void ExpectQtSpeaks(const LanguageCase& language) {
        EXPECT_TRUE(ContextMenuTexts().contains(QString::fromUtf8(language.paste)))
            << language.language << ": " << ContextMenuTexts().join(", ").toStdString();
        EXPECT_EQ(CancelButtonText(), QString::fromUtf8(language.cancel));
        EXPECT_EQ(Child<QAction>("mnu_Search")->shortcut().toString(QKeySequence::NativeText),
                  QString::fromUtf8(language.search));
        EXPECT_EQ(Child<QLabel>("Label3")->text(), QString::fromUtf8(language.latitude));
        EXPECT_EQ(Child<QLabel>("Label5")->text(), QString::fromUtf8(language.longitude));
    }
};

TEST_F(WindowLanguageTest, QtsOwnTextsAndTheStatusWordsFollowTheWindowsLanguage) {
    ASSERT_FALSE(
        qtshared::QtGermanTranslationFiles(QString::fromStdString(folder.Path())).isEmpty())
        << "qtbase_de.qm (Debian package qt6-translations-l10n)";
    for (const auto& [first, second] :
         {std::pair(kGerman, kEnglish), std::pair(kEnglish, kGerman)}) {
        StartIn(first);
        ExpectQtSpeaks(first);
        Trigger(first.switchTo);
        ExpectQtSpeaks(second);
        window.reset();
    }
    // No window: Qt's own English again.
    EXPECT_EQ(CancelButtonText(), "Cancel");
}

// The design's status line reads the pointer with a point in both languages;
// the readouts of the window's own show the language's decimal mark.
TEST_F(WindowLanguageTest, ThePointerReadOutShowsNothingOffTheMapAndItsOwnPointOnIt) {
    struct Case {
        const LanguageCase& language;
        const char* toPointer;
    };
    for (const Case& c :
         {Case{kGerman, "Zum Zeiger: --- NM, ---°"}, Case{kEnglish, "To pointer: --- NM, ---°"}}) {
        StartIn(c.language);
        auto* latitude = Child<QLabel>("label4");
        auto* longitude = Child<QLabel>("Label6");
        QTRY_COMPARE(latitude->text(), QString());
        EXPECT_EQ(longitude->text(), QString());
        // A quarter of the canvas in from its top-left corner.
        const QPoint at(window->Canvas()->width() / 4, window->Canvas()->height() / 4);
        QMouseEvent move(QEvent::MouseMove, at, window->Canvas()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->Canvas(), &move);
        QTRY_VERIFY(latitude->text().startsWith(" 53."));
        EXPECT_TRUE(longitude->text().startsWith(" 8.2")) << longitude->text().toStdString();
        EXPECT_FALSE(latitude->text().contains(',')) << c.language.language;
        EXPECT_EQ(Child<QLabel>("lblToPointer")->text(), QString::fromUtf8(c.toPointer));
        window.reset();
    }
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
