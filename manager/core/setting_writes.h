#pragma once
// The commands that change one setting: in memory first, then in config.ini.

#include <cstddef>
#include <string_view>

#include "manager/core/manager_state.h"
#include "settings/settings.h"

namespace quorvel::manager {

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

// Stores the package's own scenery folder under PATH as it was chosen (the
// add-ons' "Scenery" rules don't apply: its files lie in that folder), then
// reloads all settings, as for an add-on.
settings::WriteResult StoreProductFolder(ManagerState& state, std::string_view folder);

}  // namespace quorvel::manager
