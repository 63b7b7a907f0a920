// quorvel_encrypt: fills the hidden coordinate columns of the object database
// from the plain ones, with the key from config.ini.
//
//   quorvel_encrypt                  the package beside this program
//   quorvel_encrypt PACKAGE_FOLDER   the package in that folder
//
// Exit status: 0 done ("fertig"), 1 no key in config.ini, 2 no database,
// 3 nothing written (empty or unwritable table).

#include <cstdio>
#include <string>

#include "settings/program_folder.h"
#include "settings/settings.h"
#include "viewer/core/config/config_keys.h"
#include "viewer/core/database/encrypt.h"
#include "viewer/core/viewer_state.h"

int main(int argc, char** argv) {
    using namespace quorvel;
    viewer::ViewerState state;
    state.ProgramFolder = argc > 1 ? argv[1] : settings::ProgramFolder();
    const std::string configFile = argc > 1 ? state.ProgramFolder + "/config.ini" : std::string();
    state.CipherKey =
        settings::ReadSetting(viewer::kCipherKeySection, viewer::kCipherKeyName, "", configFile);
    if (state.CipherKey.empty()) {
        std::fprintf(stderr, "no key: [%s] %s= is missing in config.ini\n",
                     std::string(viewer::kCipherKeySection).c_str(),
                     std::string(viewer::kCipherKeyName).c_str());
        return 1;
    }
    if (!viewer::OpenObjectDatabase(state.ObjectDatabase, state.ProgramFolder)) {
        std::fprintf(stderr, "no database: %s\n",
                     viewer::ObjectDatabaseFile(state.ProgramFolder).c_str());
        return 2;
    }
    // The stored texts use the comma, so that every system reads them back.
    state.DecimalSeparator = ",";
    const viewer::EncryptResult result = viewer::EncryptHiddenCoordinates(state);
    if (!result.Finished) {
        std::fprintf(stderr, "nothing written\n");
        return 3;
    }
    std::printf("%d rows\nfertig\n", result.RowsWritten);
    return 0;
}
