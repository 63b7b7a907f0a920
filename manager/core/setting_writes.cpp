/*
 * Holds the commands that change one setting. Each command changes ManagerState first, then writes
 * the value to config.ini through settings::WriteSetting and returns that write's result. Area
 * flags and the language go under the CONFIG section. Folders go under PATH and are followed by a
 * full LoadSettings, so memory is then read back from the file.
 */
#include "manager/core/setting_writes.h"

#include "manager/core/config_keys.h"
#include "manager/core/load_settings.h"

namespace quorvel::manager {

settings::WriteResult SwitchArea(ManagerState& state, std::size_t area) {
    std::int16_t& flag = state.AreaFlag.at(area);
    // Any flag other than 1 (0, or an odd value read from the file) becomes 1. Only "1" or "0" is
    // ever written.
    flag = flag == 1 ? 0 : 1;
    return settings::WriteSetting(kConfigSection, AreaCatalogue[area].key, flag == 1 ? "1" : "0",
                                  state.settingsFile);
}

settings::WriteResult ChooseLanguage(ManagerState& state, std::string_view languageCode) {
    state.LanguageCode = languageCode;
    return settings::WriteSetting(kConfigSection, kLanguageKey, languageCode, state.settingsFile);
}

namespace {

settings::WriteResult StoreFolder(ManagerState& state, std::string_view key,
                                  std::string_view folder) {
    const auto result = settings::WriteSetting(kPathSection, key, folder, state.settingsFile);
    // The reload runs whether the write succeeded or not, and the write's result is returned, not
    // the reload's.
    LoadSettings(state);
    return result;
}

}  // namespace

settings::WriteResult StoreAddonFolder(ManagerState& state, std::size_t area,
                                       std::string_view folderText) {
    return StoreFolder(state, AreaCatalogue.at(area).key, folderText);
}

settings::WriteResult StoreProductFolder(ManagerState& state, std::string_view folder) {
    return StoreFolder(state, kProductFolderKey, folder);
}

}  // namespace quorvel::manager
