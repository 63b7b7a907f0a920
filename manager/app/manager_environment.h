#pragma once
// What the window takes from its surroundings: the program's folder, the
// settings file and the folder browser. The program uses the real ones; tests
// put in their own so that no dialog blocks and nothing outside their
// temporary folder is used.

#include <string>

#include "manager/app/folder_dialog.h"

namespace quorvel::manager::app {

inline constexpr const char* kProgramTitle = "Quorvel Manager";

struct ManagerEnvironment {
    // The program's folder as the platform reports it, with native separators.
    std::string ProgramFolder;
    std::string ConfigFile;  // "" for config.ini beside the program
    // The system's user-interface locale, for a config.ini without a language.
    std::string SystemLocale;
    FolderPicker PickFolder = PickFolderNatively;
};

// The running program's: its own folder, config.ini beside it and the
// platform's folder dialog.
ManagerEnvironment ProgramEnvironment();

}  // namespace quorvel::manager::app
