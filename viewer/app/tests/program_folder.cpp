/*
 * Builds a program folder inside a temporary folder: the package data without objects.jpg, Qt's
 * German translation and an English config.ini, plus, if asked, a database made from the schema.
 * Window builds a MainWindow whose message boxes, start-up box and logbook dialogs are lambdas.
 * These lambdas record into the folder's public fields and answer with its preset values. Exec
 * opens the database anew for each call. Hidden encrypts with the same key string that the config
 * is given.
 */
#include "viewer/app/tests/program_folder.h"

#include <SQLiteCpp/Database.h>

#include <fstream>

#include "base/utf8_path.h"
#include "testkit/file_bytes.h"
#include "viewer/core/database/cipher.h"

namespace quorvel::viewer::app::testing {
namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(bool withDatabase, std::string_view name)
    : root_(folder_.path() / base::Utf8ToPath(name)) {
    fs::create_directories(root_ / "data");
    // objects.jpg is left out, so the database is either made from the schema below or absent.
    for (const auto& entry : fs::directory_iterator(QUORVEL_PACKAGE_DATA)) {
        if (entry.path().filename() != "objects.jpg") {
            fs::copy_file(entry.path(), root_ / "data" / entry.path().filename());
        }
    }
    // Qt's German texts beside the program, as the Windows programs have them.
    fs::create_directories(root_ / "translations");
    // With an error_code, a missing translation file is ignored instead of throwing.
    std::error_code error;
    fs::copy_file(QUORVEL_QT_GERMAN_TRANSLATION, root_ / "translations" / "qtbase_de.qm", error);
    WriteConfig("[Sprache]\nLanguage=English\n\n[Daten]\nSchluessel=RJ0937\n");
    if (withDatabase) {
        // OPEN_CREATE makes the file; an unreadable schema runs as empty SQL.
        SQLite::Database db(base::PathToUtf8(root_ / "data" / "objects.jpg"),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(testkit::ReadBytes(std::string(QUORVEL_VIEWER_SCHEMA_SQL)).value_or(""));
    }
}

std::string ProgramFolder::Path() const {
    return base::PathToUtf8(root_);
}

std::string ProgramFolder::ConfigFile() const {
    return base::PathToUtf8(root_ / "config.ini");
}

void ProgramFolder::WriteConfig(const std::string& text) const {
    // Binary mode writes the text byte for byte and replaces the whole file.
    std::ofstream(root_ / "config.ini", std::ios::binary) << text;
}

std::string ProgramFolder::RecordFolder() const {
    return base::PathToUtf8(root_ / "record");
}

std::string ProgramFolder::ReadConfig() const {
    return testkit::ReadBytes(root_ / "config.ini").value_or("");
}

void ProgramFolder::Exec(const std::string& sql) const {
    // Without OPEN_CREATE this needs the database made at construction; SQLiteCpp throws
    // otherwise.
    SQLite::Database db(base::PathToUtf8(root_ / "data" / "objects.jpg"), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// The lambdas capture this, so the folder must outlive every window it builds.
std::unique_ptr<MainWindow> ProgramFolder::Window(const std::string& sessionDir) {
    ViewerEnvironment environment;
    environment.ProgramFolder = Path();
    environment.ConfigFile = ConfigFile();
    environment.SystemLocale = systemLocale;
    environment.MessageBox = [this](QWidget*, const QString& text) {
        ++messageBoxes;
        lastMessage = text;
    };
    environment.StartUpBox = [this](QWidget*, const QString& text, const QString& dontShowAgain) {
        ++messageBoxes;
        lastMessage = text;
        lastDontShowAgain = dontShowAgain;
        return tickDontShowAgain;
    };
    // The link makes the folder, for this user alone.
    const std::string session =
        sessionDir.empty() ? base::PathToUtf8(root_ / "session") : sessionDir;
    environment.MakeTransport = [session] { return simlink::MakePlatformTransport(session); };
    environment.EndProgram = [this] { ++endings; };
    // Never the user's documents folder.
    environment.RecordFolder = RecordFolder();
    environment.Logbook = LogbookAnswers();
    // The offscreen platform's screen, wherever the tests run: a larger one
    // (an X server under Wine) would open the window larger than designed.
    environment.DesktopArea = [](const QWidget&) { return QRect(0, 0, 800, 600); };
    return std::make_unique<MainWindow>(std::move(environment));
}

LogbookDialogs ProgramFolder::LogbookAnswers() {
    LogbookDialogs dialogs;
    // Questions and name labels go into one list, in the order they were asked.
    dialogs.Ask = [this](QWidget*, const QString& question) {
        questions.push_back(question);
        return answerYes;
    };
    dialogs.AskName = [this](QWidget*, const QString& label, const QString&) {
        questions.push_back(label);
        return newName;
    };
    dialogs.SaveFile = [this](QWidget*, const QString&, const QString&) { return saveTo; };
    dialogs.Tell = [this](QWidget*, const QString& text) {
        ++messageBoxes;
        lastMessage = text;
    };
    return dialogs;
}

std::string Hidden(const std::string& plain) {
    return CoordinateCipher(plain, "RJ0937", kEncrypt);
}

}  // namespace quorvel::viewer::app::testing
