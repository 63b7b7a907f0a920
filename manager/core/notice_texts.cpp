/*
 * Builds the start-up notices about write rights and the package folder, each as one German or
 * English string. ProductFolderProblemOf reduces the look at the disk to a problem, which
 * ProductFolderNoticeText words together with where to set the folder. The caption routines give
 * the labels of the offers beside the notices.
 */
#include "manager/core/notice_texts.h"

#include <string_view>

namespace quorvel::manager {

std::string UnwritableNoticeText(const Unwritable& places, bool german) {
    // Nothing to report yields an empty string rather than a bare heading.
    if (!places.Any()) {
        return {};
    }
    // Said at start, before any change was made: what can't be written, not
    // what was lost.
    std::string text = german ? "Keine Schreibrechte: Quorvel Manager kann nicht schreiben."
                              : "No right to write: Quorvel Manager cannot write.";
    // The config.ini line appears only when settingsFile names a place.
    if (!places.settingsFile.empty()) {
        text += german ? "\n- Klicks bleiben nicht bis zum nächsten Start erhalten: "
                       : "\n- Clicks are not kept for the next start: ";
        text += places.settingsFile;
    }
    // The first folder gets the heading line and every later one only a comma, so three folders
    // read "heading: A, B, C".
    std::string_view separator = german ? "\n- Speichern kann die Dateien nicht umschalten in: "
                                        : "\n- Save can't switch the files in: ";
    for (const std::string& folder : places.sceneryFolders) {
        text += std::string(separator) + folder;
        separator = ", ";
    }
    return text;
}

std::string RestartElevatedCaption(bool german) {
    return german ? "Mit Administratorrechten neu starten" : "Restart with administrator rights";
}

ProductFolderProblem ProductFolderProblemOf(const SceneryOnDisk& disk) {
    // Every state lies in the package's folder: the first tells for all.
    const AreaOnDisk& states = disk[0];
    if (!states.folderSet) {
        return ProductFolderProblem::NotSet;
    }
    return states.folderFound ? ProductFolderProblem::None : ProductFolderProblem::Missing;
}

std::string ProductFolderNoticeText(ProductFolderProblem problem, const std::string& productFolder,
                                    bool german) {
    // The hint on where to set the folder is appended to both problem texts.
    const std::string where =
        german ? " Einstellen in der Zeile „Quorvel“ unter Programm > Andere Addons bearbeiten."
               : " Set it in the row \"Quorvel\" under Program > Edit other Addons.";
    switch (problem) {
        case ProductFolderProblem::NotSet:
            return (german ? "Der Scenery-Ordner des Pakets ist nicht eingestellt: kein "
                             "Bundesland lässt sich umschalten."
                           : "The package's scenery folder is not set: no state can be "
                             "switched.") +
                   where;
        case ProductFolderProblem::Missing:
            return (german ? "Den Scenery-Ordner des Pakets " + productFolder +
                                 " gibt es nicht: kein Bundesland lässt sich umschalten."
                           : "The package's scenery folder " + productFolder +
                                 " does not exist: no state can be switched.") +
                   where;
        case ProductFolderProblem::None:
            break;
    }
    // None, or any value outside the listed cases, yields an empty string.
    return {};
}

std::string ChooseProductFolderCaption(bool german) {
    return german ? "Ordner wählen..." : "Choose folder...";
}

}  // namespace quorvel::manager
