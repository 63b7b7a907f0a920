#pragma once
// A temporary program folder for one test: the package's pictures in data/
// (copied: Windows builds can't rely on symbolic links), Qt's German texts in
// translations/, an object database of the test's own rows and a config.ini.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/temp_folder.h"
#include "viewer/app/main_window.h"

namespace quorvel::viewer::app::testing {

class ProgramFolder {
  public:
    // withDatabase false: data/ has every picture but no objects.jpg. name:
    // the program folder's own name (UTF-8) inside the temporary folder;
    // empty for the temporary folder itself.
    explicit ProgramFolder(bool withDatabase = true, std::string_view name = {});

    // UTF-8 paths, as the window takes them.
    std::string Path() const;
    std::string ConfigFile() const;
    // Where the window keeps its flight record.
    std::string RecordFolder() const;
    void WriteConfig(const std::string& text) const;
    std::string ReadConfig() const;
    // Runs SQL on the folder's object database.
    void Exec(const std::string& sql) const;

    // A window on this folder whose message boxes are counted, not shown, and
    // whose simulator link looks in sessionDir (a fresh empty one when "").
    std::unique_ptr<MainWindow> Window(const std::string& sessionDir = {});

    int messageBoxes = 0;
    QString lastMessage;
    // The start-up's box: its check box's text, and whether the user ticks it.
    QString lastDontShowAgain;
    bool tickDontShowAgain = false;
    int endings = 0;  // calls of the end of the program
    // The logbook window's questions as asked, and the answers given: yes
    // or no, a new name (nothing: cancelled), the file to save to ("":
    // cancelled). Its errors count as message boxes.
    std::vector<QString> questions;
    bool answerYes = false;
    std::optional<QString> newName;
    QString saveTo;
    // The system's user-interface locale the window is given.
    std::string systemLocale;

  private:
    LogbookDialogs LogbookAnswers();

    testkit::TempFolder folder_;
    std::filesystem::path root_;
};

// The cipher text of a plain coordinate text under the package's key.
std::string Hidden(const std::string& plain);

}  // namespace quorvel::viewer::app::testing
