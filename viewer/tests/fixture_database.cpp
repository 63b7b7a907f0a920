/*
 * Sets up databases and viewer states for the viewer's tests, each in a temporary folder of its
 * own. FixtureDatabase builds an empty database from the schema script, and Exec fills it.
 * PackageDatabase copies the package's shipped database so that tests never touch the original
 * file. Both open a ViewerState whose program folder is their temporary folder. The remaining
 * helpers give a fixed canvas state, fake picture sizes for the map pictures of the three zoom
 * steps, and a state matching one step.
 */
#include "viewer/tests/fixture_database.h"

#include <filesystem>

#include "base/utf8_path.h"
#include "settings/settings.h"
#include "testkit/file_bytes.h"
#include "viewer/core/config/config_keys.h"
#include "viewer/core/database/cipher.h"
#include "viewer/core/database/object_database.h"

namespace quorvel::viewer::testing {
// file_ is built from folder_ in the initializer list, which works only because folder_ is
// declared before file_ and so is constructed first.
FixtureDatabase::FixtureDatabase() : file_(ObjectDatabaseFile(folder_.path().string())) {
    // The data subfolder must exist before the database is opened, because SQLite creates a
    // missing file but not a missing folder.
    std::filesystem::create_directory(folder_.path() / "data");
    SQLite::Database db(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // If the schema script can't be read, an empty script runs and the database is left without
    // tables.
    db.exec(testkit::ReadBytes(std::string(QUORVEL_VIEWER_SCHEMA_SQL)).value_or(""));
}

void FixtureDatabase::Exec(const std::string& sql) {
    // There is no OPEN_CREATE flag, so the file the constructor made must still exist. The
    // connection closes on return, so later opens see the changes.
    SQLite::Database db(file_, SQLite::OPEN_READWRITE);
    db.exec(sql);
}

void FixtureDatabase::OpenState(ViewerState& state) const {
    state.ProgramFolder = folder_.path().string();
    OpenObjectDatabase(state.ObjectDatabase, state.ProgramFolder);
}

std::string HiddenSql(std::string_view plain, std::string_view key) {
    // The cipher output is wrapped in single quotes so that it can be spliced into an INSERT as a
    // text value.
    return "'" + CoordinateCipher(plain, key, kEncrypt) + "'";
}

PackageDatabase::PackageDatabase() {
    std::filesystem::create_directory(folder_.path() / "data");
    const std::string data = QUORVEL_PACKAGE_DATA_DIR;
    // The test writes to a copy, so the package's own database file stays unchanged.
    std::filesystem::copy_file(base::Utf8ToPath(data + "/data/objects.jpg"),
                               folder_.path() / "data" / "objects.jpg");
}

void PackageDatabase::OpenState(ViewerState& state) const {
    state.ProgramFolder = folder_.path().string();
    OpenObjectDatabase(state.ObjectDatabase, state.ProgramFolder);
    state.CipherKey = settings::ReadSetting(kCipherKeySection, kCipherKeyName, "",
                                            std::string(QUORVEL_PACKAGE_DATA_DIR) + "/config.ini");
}

TwipSize PackageMapSize(int zoomLevel) {
    constexpr TwipSize kSizes[] = {
        {668 * 15, 784 * 15}, {1337 * 15, 1569 * 15}, {2673 * 15, 3137 * 15}};
    // Step 1 reads index 0. Each entry is a pixel size times 15, so step 1 is 10020 by 11760
    // twips.
    return kSizes[zoomLevel - 1];
}

StateOn::StateOn(const FixtureDatabase& database) {
    database.OpenState(state);
    // This gives a fixed 9000 by 8000 canvas, whatever the fixture's own map would be.
    state.Picture2.Width = 9000;
    state.Picture2.Height = 8000;
}

std::optional<TwipSize> FakePictures::Load(const std::string& path) {
    const auto found = sizes.find(path);
    // Paths missing from sizes behave as pictures that fail to load.
    if (found == sizes.end()) {
        return std::nullopt;
    }
    return found->second;
}

FakePictures MapPictures(double firstSize) {
    FakePictures pictures;
    double size = firstSize;
    for (const char* set : {"25", "50", "100"}) {
        pictures.sizes[std::string("/q/data/Normal_") + set + ".jpg"] = {size, size};
        pictures.sizes[std::string("/q/data/Terrain_") + set + ".jpg"] = {size, size};
        // For example, firstSize 12000 gives 12000 for the _25 pictures, 24000 for _50 and 48000
        // for _100, with Normal and Terrain always the same size.
        size *= 2;
    }
    return pictures;
}

ViewerState StateAtStep(std::int16_t step) {
    ViewerState state;
    state.ProgramFolder = "/q";
    state.ZoomLevel = step;
    // The zoom-in button is hidden only at step 3 and zoom-out only at step 1.
    state.Zoom.ZoomInVisible = step != 3;
    state.Zoom.ZoomOutVisible = step != 1;
    // The canvas is 12000 times 2^(step−1): 12000, 24000 and 48000 for steps 1 to 3, the sizes
    // MapPictures(12000) gives.
    state.Picture2.Width = state.Picture2.Height = 12000.0 * (1 << (step - 1));
    return state;
}

}  // namespace quorvel::viewer::testing
