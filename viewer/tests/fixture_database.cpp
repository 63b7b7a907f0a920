#include "viewer/tests/fixture_database.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#include "viewer/core/object_database.h"

namespace quorvel::viewer::testing {
namespace {

std::string ReadSchema() {
    std::ifstream file(QUORVEL_VIEWER_SCHEMA_SQL);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::filesystem::path NewFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("quorvel_viewer_" + std::to_string(std::random_device{}()) + "_" +
                   std::to_string(counter++));
    std::filesystem::create_directories(folder / "data");
    return folder;
}

}  // namespace

FixtureDatabase::FixtureDatabase()
    : folder_(NewFolder()), file_(ObjectDatabaseFile(folder_.string())) {
    SQLite::Database db(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(ReadSchema());
}

FixtureDatabase::~FixtureDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void FixtureDatabase::Exec(const std::string& sql) {
    SQLite::Database db(file_, SQLite::OPEN_READWRITE);
    db.exec(sql);
}

void FixtureDatabase::OpenState(ViewerState& state) const {
    state.ProgramFolder = folder_.string();
    OpenObjectDatabase(state.ObjectDatabase, state.ProgramFolder);
}

StateOn::StateOn(const FixtureDatabase& database) {
    database.OpenState(state);
    state.Picture2.Width = 9000;
    state.Picture2.Height = 8000;
}

std::optional<TwipSize> FakePictures::Load(const std::string& path) {
    const auto found = sizes.find(path);
    if (found == sizes.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace quorvel::viewer::testing
