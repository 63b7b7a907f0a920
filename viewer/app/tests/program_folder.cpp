#include "viewer/app/tests/program_folder.h"

#include <SQLiteCpp/Database.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#include "viewer/core/cipher.h"

namespace quorvel::viewer::app::testing {
namespace fs = std::filesystem;
namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

fs::path NewFolder(const char* stem) {
    static std::atomic<int> counter{0};
    const fs::path folder =
        fs::temp_directory_path() / (std::string(stem) + std::to_string(std::random_device{}()) +
                                     "_" + std::to_string(counter++));
    fs::create_directories(folder);
    return folder;
}

}  // namespace

ProgramFolder::ProgramFolder(bool withDatabase) : folder_(NewFolder("quorvel_window_")) {
    fs::create_directories(folder_ / "data");
    for (const auto& entry : fs::directory_iterator(QUORVEL_PACKAGE_DATA)) {
        if (entry.path().filename() != "objects.jpg") {
            fs::create_symlink(entry.path(), folder_ / "data" / entry.path().filename());
        }
    }
    WriteConfig("[Sprache]\nLanguage=English\n\n[Daten]\nSchluessel=RJ0937\n");
    if (withDatabase) {
        SQLite::Database db((folder_ / "data" / "objects.jpg").string(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(ReadFile(QUORVEL_VIEWER_SCHEMA_SQL));
    }
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void ProgramFolder::WriteConfig(const std::string& text) const {
    std::ofstream(folder_ / "config.ini") << text;
}

std::string ProgramFolder::ReadConfig() const {
    return ReadFile(folder_ / "config.ini");
}

void ProgramFolder::Exec(const std::string& sql) const {
    SQLite::Database db((folder_ / "data" / "objects.jpg").string(), SQLite::OPEN_READWRITE);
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
    const std::string session = sessionDir.empty() ? (folder_ / "session").string() : sessionDir;
    fs::create_directories(session);
    environment.MakeTransport = [session] { return simlink::MakePlatformTransport(session); };
    environment.EndProgram = [this] { ++endings; };
    return std::make_unique<MainWindow>(std::move(environment));
}

std::string Hidden(const std::string& plain) {
    return CoordinateCipher(plain, "RJ0937", kEncrypt);
}

}  // namespace quorvel::viewer::app::testing
