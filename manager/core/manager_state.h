#pragma once
// The manager's state in memory, owned by the window and passed to the
// routines that read it from and write it to config.ini.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "manager/core/catalogue.h"
#include "settings/settings.h"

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
};

// Reads every flag, add-on folder, the language and the product folder from
// the settings file. A step that fails is passed over: a flag whose text is
// not a 16-bit number keeps its value. Folders gain a final separator in
// memory only. The window shows the folders and the language mark afterwards.
void LoadSettings(ManagerState& state);

// True while the window shows German: LanguageCode is exactly "de".
inline bool IsGerman(const ManagerState& state) {
    return state.LanguageCode == "de";
}

// A click on an area: a flag of 1 becomes 0, anything else becomes 1; the
// flag changes in memory first, then it is written under CONFIG.
settings::WriteResult SwitchArea(ManagerState& state, std::size_t area);

// A language command ("de" or "en"): kept in memory, then written under CONFIG.
settings::WriteResult ChooseLanguage(ManagerState& state, std::string_view languageCode);

// Stores the text of an add-on's folder box under PATH, then reloads all
// settings, so a refused write leaves the stored folder in memory. area is
// an add-on's row.
settings::WriteResult StoreAddonFolder(ManagerState& state, std::size_t area,
                                       std::string_view folderText);

}  // namespace quorvel::manager
