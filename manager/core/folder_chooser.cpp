/*
 * Holds the chooser's fixed texts in German or English and two path helpers: SceneryFolderFor
 * shapes a chosen folder for storage, and NearestExistingFolder climbs towards the root to find
 * where the browser can open.
 */
#include "manager/core/folder_chooser.h"

namespace quorvel::manager {

std::string_view ChooserTitle(std::string_view languageCode) {
    return languageCode == "de" ? "Bitte Scenery Ordner auswählen" : "Please Choose Scenery Folder";
}

std::string WrongFolderText(std::string_view addonName, std::string_view folder, bool german) {
    const std::string name(addonName);
    const std::string where(folder);
    return german ? "Im Ordner „" + where + "“ liegt keine Datei von " + name +
                        ". Ist das wirklich der Scenery-Ordner von " + name + "?"
                  : "The folder \"" + where + "\" holds none of the files of " + name +
                        ". Is it really the scenery folder of " + name + "?";
}

std::string_view ChooseAgainCaption(bool german) {
    return german ? "Anderen Ordner wählen" : "Choose another folder";
}

std::string_view UseAnywayCaption(bool german) {
    return german ? "Trotzdem übernehmen" : "Use it anyway";
}

std::string SceneryFolderFor(std::string_view chosen, char sep) {
    const std::string scenery = std::string(1, sep) + "Scenery";
    std::string folder(chosen);
    if (chosen.ends_with(scenery + sep)) {
        return folder;
    }
    if (!chosen.ends_with(scenery)) {
        folder += scenery;
    }
    return folder + sep;
}

std::string NearestExistingFolder(std::string_view folder,
                                  const std::function<bool(const std::string&)>& isFolder,
                                  char sep) {
    // Example with '/': for /a/b/c where only /a/ exists, the tries are /a/b/c, /a/b/, then /a/. A
    // candidate of separators only, or a name with no separator, ends the search with an empty
    // result.
    std::string candidate(folder);
    while (!candidate.empty()) {
        if (isFolder(candidate)) {
            return candidate;
        }
        // Up one: past the separators at the end, then the last name.
        const auto nameEnd = candidate.find_last_not_of(sep);
        if (nameEnd == std::string::npos) {
            break;
        }
        const auto parentEnd = candidate.find_last_of(sep, nameEnd);
        if (parentEnd == std::string::npos) {
            break;
        }
        candidate.resize(parentEnd + 1);
        // A doubled separator names the same folder as one.
        while (candidate.size() > 2 && candidate[candidate.size() - 2] == sep) {
            candidate.pop_back();
        }
    }
    return {};
}

}  // namespace quorvel::manager
