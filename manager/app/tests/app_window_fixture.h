#pragma once
// A manager installed in a temporary folder: the program folder with the
// package's Images and a config.ini, and a scenery folder per area holding
// every scenery file in its active form.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "manager/app/main_window.h"
#include "testkit/temp_folder.h"

// Failures show the text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorvel::manager::app::testing {

// A notice's words as a reader reads them: without the invisible marks that
// let its paths break after their separators.
inline QString ReadableText(const QLabel& label) {
    QString text = label.text();
    text.remove(QChar(0x200B));
    text.remove(QChar(0x2060));
    return text;
}

// Qt's offscreen platform where the system lends it no glyphs of its fonts
// (under Wine) measures every letter as a box about as wide as it is high:
// there the width of a text says nothing of whether the window cuts it.
inline bool LettersAreMeasuredAsBoxes(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")) >= 7 * metrics.height();
}

class ManagerWindowTest : public ::testing::Test {
  protected:
    ManagerWindowTest();

    // Writes config.ini: CONFIG and PATH entries as given, PATH Quorvel and
    // every add-on folder pointing into the scenery folders.
    void WriteConfig(const std::vector<std::pair<std::string, std::string>>& configEntries);
    std::string Stored(const char* section, const char* key) const;

    // Builds and shows the window over the temporary install.
    MainWindow& Open();

    QWidget& Control(const char* name) const;
    // The client area of the window's design, below the notices.
    QWidget& Client() const;
    QLabel& Picture(const char* name) const;
    QLineEdit& TextBox(const char* name) const;
    bool Shows(const char* control, const QString& file) const;
    bool ShowsImage(const char* control, const char* imageFile) const;
    // Clicks whatever widget lies at point of the window's client area.
    void ClickAt(QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton);
    void ClickCentreOf(const char* control);
    void Trigger(const char* menuItem);

    bool Exists(const std::filesystem::path& file) const;
    std::filesystem::path StateFile(const std::string& name) const;

    // A folder as the store keeps it: with the platform's separator at its end.
    static std::string StoredFolder(const std::filesystem::path& folder);
    // path with each '/' as the platform's separator.
    static std::string Native(std::string path);

    // Declared first, so removed last: the window goes before its folder.
    testkit::TempFolder temp_;
    std::filesystem::path root_ = temp_.path();
    std::filesystem::path program_;
    std::filesystem::path product_;
    std::filesystem::path config_;
    std::vector<std::filesystem::path> addonFolders_;
    // The folder dialog's answer, and the titles and folders it was opened with.
    std::optional<QString> folderAnswer_;
    // The system's user-interface locale the window is given.
    std::string systemLocale_;
    std::vector<QString> dialogTitles_;
    std::vector<QString> dialogStarts_;
    std::vector<bool> dialogGerman_;
    // What the dialog's check warned of at each answer.
    std::vector<std::optional<QString>> dialogWarnings_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel::manager::app::testing
