/*
 * Finds where the manager may not write: the settings file, and the folders of areas whose folder
 * is set. It asks through a WriteRights, so tests can supply the answers, and the Note functions
 * add places refused later. Folders are kept as the user entered them. Each is asked about and
 * listed once, so states sharing ProductFolder give one question and one entry.
 */
#include "manager/core/write_rights.h"

#include <algorithm>

#include "manager/core/area_folder.h"

namespace quorvel::manager {

namespace {

std::string SettingsFileOf(const ManagerState& state) {
    // An empty settingsFile stands for the default path that settings::ConfigFilePath gives.
    return state.settingsFile.empty() ? settings::ConfigFilePath() : state.settingsFile;
}

// An area's folder as the user knows it: a state's ProductFolder without the
// doubled separator the switching puts after it.
std::string FolderOf(const ManagerState& state, std::size_t area) {
    // All states share ProductFolder; each add-on has its own folder, picked by AddonNumber.
    return IsAddon(area) ? state.AddonFolder[AddonNumber(area)] : state.ProductFolder;
}

// Appends a folder only if it isn't listed yet, which keeps the order in which folders were first
// met.
void Add(std::vector<std::string>& folders, const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
        folders.push_back(folder);
    }
}

}  // namespace

Unwritable FindUnwritable(const ManagerState& state, WriteRights& rights) {
    Unwritable places;
    const std::string file = SettingsFileOf(state);
    if (!rights.MayWriteSettings(file)) {
        places.settingsFile = file;
    }
    std::vector<std::string> asked;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        // Areas without a set folder are not asked about, which matches the switching that passes
        // them over.
        if (!AreaFolderPrefix(state, area)) {
            continue;
        }
        const std::string folder = FolderOf(state, area);
        // Each distinct folder is asked about once, at the first area that names it.
        if (std::find(asked.begin(), asked.end(), folder) != asked.end()) {
            continue;
        }
        asked.push_back(folder);
        if (!rights.MayRenameIn(folder)) {
            places.sceneryFolders.push_back(folder);
        }
    }
    return places;
}

Unwritable FindUnwritable(const ManagerState& state) {
    const auto rights = MakePlatformWriteRights();
    return FindUnwritable(state, *rights);
}

void NoteSettingsWrite(Unwritable& places, const ManagerState& state,
                       const settings::WriteResult& result) {
    // Only a refusal for want of rights adds the file; other failed writes leave places as they
    // were.
    if (result.accessDenied()) {
        places.settingsFile = SettingsFileOf(state);
    }
}

void NoteSwitchReport(Unwritable& places, const ManagerState& state, const SwitchReport& report) {
    for (const FileSwitch& file : report.files) {
        // Only AccessDenied names the area's folder; SourceMissing and the other errors add
        // nothing.
        if (file.outcome == RenameError::AccessDenied) {
            Add(places.sceneryFolders, FolderOf(state, file.area));
        }
    }
}

}  // namespace quorvel::manager
