#include "manager/core/load_settings.h"

#include <charconv>
#include <optional>

#include "base/ui_language.h"
#include "manager/core/config_keys.h"
#include "manager/core/product_folder.h"
#include "settings/config_path.h"
#include "settings/program_folder.h"
#include "settings/settings.h"

namespace quorvel::manager {
namespace {

// A whole number, blanks around it allowed; anything else, or a value outside
// the 16-bit range, is no number at all.
std::optional<std::int16_t> ToInt16(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string WithFinalSeparator(std::string_view folder) {
    return settings::WithFinalSeparator(folder, settings::PathSeparator());
}

// config.ini lies in the program's folder: the folder of the settings file
// in use is the program's.
std::string ProgramFolderOf(const ManagerState& state) {
    const std::string file =
        state.settingsFile.empty() ? settings::ConfigFilePath() : state.settingsFile;
    return settings::FolderOfExecutable(file, settings::PathSeparator());
}

}  // namespace

void LoadSettings(ManagerState& state) {
    const std::string_view file = state.settingsFile;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const auto flag =
            ToInt16(settings::ReadSetting(kConfigSection, AreaCatalogue[area].key, "", file));
        if (flag) {
            state.AreaFlag[area] = *flag;
        }
    }
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        state.AddonFolder[AddonNumber(area)] = WithFinalSeparator(
            settings::ReadSetting(kPathSection, AreaCatalogue[area].key, "", file));
    }
    state.LanguageCode = settings::ReadSetting(kConfigSection, kLanguageKey, "", file);
    if (state.LanguageCode.empty()) {
        // A fresh install speaks the system's language, as the viewer does.
        state.LanguageCode = base::IsGermanLocale(state.systemLocale) ? "de" : "en";
    }
    state.ProductFolder = WithFinalSeparator(
        ResolveProductFolder(settings::ReadSetting(kPathSection, kProductFolderKey, "", file),
                             ProgramFolderOf(state), settings::PathSeparator()));
}

}  // namespace quorvel::manager
