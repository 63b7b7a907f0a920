#pragma once
// The manager's state in memory, owned by the window and passed to the
// routines that read it from config.ini (load_settings.h) and write it there
// (setting_writes.h).

#include <array>
#include <cstdint>
#include <string>

#include "manager/core/catalogue.h"

namespace quorvel::manager {

struct ManagerState {
    // One per catalogue row: 1 on, 0 off; a hand-edited config.ini may leave
    // any other 16-bit value here.
    std::array<std::int16_t, kAreaCount> AreaFlag{};
    // Folder of the package's own scenery; ends in a separator once loaded.
    std::string ProductFolder;
    // Per add-on number (AddonNumber(row)); each ends in a separator once loaded.
    std::array<std::string, kAddonCount> AddonFolder;
    // Exactly "de" selects German, anything else English.
    std::string LanguageCode;
    // The settings file to use; empty means config.ini beside the program.
    std::string settingsFile;
    // The system's user-interface locale (base/ui_language.h), whose language
    // the window takes while config.ini holds none.
    std::string systemLocale;
};

// A flag switches its area on only when it is exactly 1; every other value,
// as a hand-edited config.ini may hold, counts as off.
inline bool IsOn(std::int16_t flag) {
    return flag == 1;
}

// True while the window shows German: LanguageCode is exactly "de".
inline bool IsGerman(const ManagerState& state) {
    return state.LanguageCode == "de";
}

}  // namespace quorvel::manager
