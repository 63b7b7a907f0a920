#include "viewer/app/tests/program_folder.h"

#include <SQLiteCpp/Database.h>

#include <fstream>

#include "testkit/file_bytes.h"
#include "viewer/core/cipher.h"

namespace quorvel::viewer::app::testing {
namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(bool withDatabase) {
    fs::create_directories(folder_.path() / "data");
    for (const auto& entry : fs::directory_iterator(QUORVEL_PACKAGE_DATA)) {
        if (entry.path().filename() != "objects.jpg") {
            fs::copy_file(entry.path(), folder_.path() / "data" / entry.path().filename());
        }
    }
    WriteConfig("[Sprache]\nLanguage=English\n\n[Daten]\nSchluessel=RJ0937\n");
    if (withDatabase) {
        SQLite::Database db((folder_.path() / "data" / "objects.jpg").string(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(testkit::ReadBytes(std::string(QUORVEL_VIEWER_SCHEMA_SQL)).value_or(""));
    }
}

void ProgramFolder::WriteConfig(const std::string& text) const {
    std::ofstream(folder_.path() / "config.ini") << text;
}

std::string ProgramFolder::ReadConfig() const {
    return testkit::ReadBytes(folder_.path() / "config.ini").value_or("");
}

void ProgramFolder::Exec(const std::string& sql) const {
    SQLite::Database db((folder_.path() / "data" / "objects.jpg").string(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

std::unique_ptr<MainWindow> ProgramFolder::Window(const std::string& sessionDir) {
    ViewerEnvironment environment;
    environment.ProgramFolder = Path();
    environment.ConfigFile = ConfigFile();
    environment.MessageBox = [this](QWidget*, const QString& text) {
        ++messageBoxes;
        lastMessage = text;
    };
    // The link makes the folder, for this user alone.
    const std::string session =
        sessionDir.empty() ? (folder_.path() / "session").string() : sessionDir;
    environment.MakeTransport = [session] { return simlink::MakePlatformTransport(session); };
    environment.EndProgram = [this] { ++endings; };
    return std::make_unique<MainWindow>(std::move(environment));
}

std::string Hidden(const std::string& plain) {
    return CoordinateCipher(plain, "RJ0937", kEncrypt);
}

}  // namespace quorvel::viewer::app::testing
