#include "qtshared/qt_translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "testkit/temp_folder.h"

namespace quorvel::qtshared {
namespace {

namespace fs = std::filesystem;

// Qt's own word on a dialog's Cancel button, in the language installed.
QString Cancel() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

class QtTranslationTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "qtshared_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            new QGuiApplication(argc, argv);
        }
    }

    // The folder as Qt writes paths, with "/" on every platform.
    QString Folder() const {
        return QDir::fromNativeSeparators(QString::fromStdString(folder.WithSeparator()))
            .chopped(1);
    }

    // qtbase_de.qm beside the program, as the Windows programs have it: a
    // copy of Debian's, or bytes that are none.
    void PutBeside(bool real) {
        fs::create_directories(folder.path() / "translations");
        const fs::path beside = folder.path() / "translations" / "qtbase_de.qm";
        if (real) {
            fs::copy_file(QUORVEL_QT_GERMAN_TRANSLATION, beside);
        } else {
            std::ofstream(beside, std::ios::binary) << "not a translation";
        }
    }

    testkit::TempFolder folder;
};

TEST_F(QtTranslationTest, TheFileBesideTheProgramComesFirst) {
    const QStringList elsewhere = QtGermanTranslationFiles(Folder());
    for (const QString& file : elsewhere) {
        EXPECT_FALSE(file.startsWith(Folder())) << file.toStdString();
    }
    PutBeside(true);
    const QStringList files = QtGermanTranslationFiles(Folder());
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.front(), Folder() + "/translations/qtbase_de.qm");
    EXPECT_EQ(files.size(), elsewhere.size() + 1);
}

TEST_F(QtTranslationTest, GermanIsInstalledAndTakenAwayWithTheLanguage) {
    PutBeside(true);
    ASSERT_EQ(Cancel(), "Cancel");
    {
        QtTranslation translation(Folder());
        EXPECT_TRUE(translation.Use(true));
        EXPECT_EQ(Cancel(), "Abbrechen");
        EXPECT_TRUE(translation.Use(true)) << "a second German changes nothing";
        EXPECT_EQ(Cancel(), "Abbrechen");
        EXPECT_TRUE(translation.Use(false));
        EXPECT_EQ(Cancel(), "Cancel");
        EXPECT_TRUE(translation.Use(true));
        EXPECT_EQ(Cancel(), "Abbrechen");
    }
    EXPECT_EQ(Cancel(), "Cancel") << "gone with its owner";
}

// A damaged file beside the program gives way to Qt's own, where there is one.
TEST_F(QtTranslationTest, AFileThatDoesNotLoadGivesWayToTheNext) {
    PutBeside(false);
    const bool systemHasOne = QtGermanTranslationFiles(Folder()).size() > 1;
    QtTranslation translation(Folder());
    EXPECT_EQ(translation.Use(true), systemHasOne);
    EXPECT_EQ(Cancel(), systemHasOne ? "Abbrechen" : "Cancel");
}

}  // namespace
}  // namespace quorvel::qtshared
