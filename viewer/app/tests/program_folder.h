#pragma once
// A temporary program folder for one test: the package's pictures in data/
// (copied: Windows builds can't rely on symbolic links), an object database
// of the test's own rows and a config.ini.

#include <filesystem>
#include <memory>
#include <string>

#include "testkit/temp_folder.h"
#include "viewer/app/main_window.h"

namespace quorvel::viewer::app::testing {

class ProgramFolder {
  public:
    // withDatabase false: data/ has every picture but no objects.jpg.
    explicit ProgramFolder(bool withDatabase = true);

    std::string Path() const { return folder_.path().string(); }
    std::string ConfigFile() const { return (folder_.path() / "config.ini").string(); }
    void WriteConfig(const std::string& text) const;
    std::string ReadConfig() const;
    // Runs SQL on the folder's object database.
    void Exec(const std::string& sql) const;

    // A window on this folder whose message boxes are counted, not shown, and
    // whose simulator link looks in sessionDir (a fresh empty one when "").
    std::unique_ptr<MainWindow> Window(const std::string& sessionDir = {});

    int messageBoxes = 0;
    QString lastMessage;
    int endings = 0;  // calls of the end of the program

  private:
    testkit::TempFolder folder_;
};

// The cipher text of a plain coordinate text under the package's key.
std::string Hidden(const std::string& plain);

}  // namespace quorvel::viewer::app::testing
