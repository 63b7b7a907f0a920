/*
 * Judges config.ini for the start-up warning and words the warnings about it and about the Images
 * pictures. CheckConfigFile probes the file first and reads its keys only when it is readable. A
 * readable file passes only if some key in the config section names a catalogue area. The text
 * routines build one German or English sentence from the trouble and the path as DisplayPath shows
 * it.
 */
#include "manager/core/install_check.h"

#include <algorithm>
#include <vector>

#include "base/ascii_case.h"
#include "manager/core/config_keys.h"
#include "manager/core/display_path.h"
#include "settings/settings.h"

namespace quorvel::manager {

namespace {

// True when any key matches any catalogue row's key, ignoring ASCII letter case; an empty key list
// gives false, which CheckConfigFile reports as NoSwitches.
bool HoldsAnAreaSwitch(const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](const std::string& key) {
        return std::any_of(AreaCatalogue.begin(), AreaCatalogue.end(), [&key](const AreaRow& row) {
            return base::SameIgnoringCase(key, row.key);
        });
    });
}

}  // namespace

ConfigTrouble CheckConfigFile(const ManagerState& state) {
    // Only a readable file goes on to have its keys read.
    switch (settings::ProbeSettingsFile(state.settingsFile)) {
        case settings::SettingsFile::kMissing:
            return ConfigTrouble::Missing;
        case settings::SettingsFile::kUnreadable:
            return ConfigTrouble::Unreadable;
        case settings::SettingsFile::kReadable:
            break;
    }
    // Keys are read from kConfigSection only, so an area key under another section does not count.
    return HoldsAnAreaSwitch(settings::ReadSettingKeys(kConfigSection, state.settingsFile))
               ? ConfigTrouble::None
               : ConfigTrouble::NoSwitches;
}

// The path follows the file's name in parentheses; None yields an empty string.
std::string ConfigTroubleText(ConfigTrouble trouble, const std::string& path, bool german) {
    const std::string where = " (" + DisplayPath(path) + ")";
    switch (trouble) {
        case ConfigTrouble::Missing:
            return german ? "Neben dem Programm liegt keine config.ini" + where +
                                ": jeder Bereich erscheint ausgeschaltet, bis Sie ihn umschalten."
                          : "There is no config.ini beside the program" + where +
                                ": every area shows as switched off until you switch it.";
        case ConfigTrouble::Unreadable:
            return german ? "config.ini konnte nicht gelesen werden" + where +
                                ": jeder Bereich erscheint ausgeschaltet, und kein "
                                "Scenery-Ordner ist bekannt."
                          : "config.ini could not be read" + where +
                                ": every area shows as switched off, and no scenery folder is "
                                "known.";
        case ConfigTrouble::NoSwitches:
            return german ? "config.ini enthält keine Schalter des Managers" + where +
                                ": jeder Bereich erscheint ausgeschaltet, bis Sie ihn umschalten."
                          : "config.ini holds no switches of the manager" + where +
                                ": every area shows as switched off until you switch it.";
        case ConfigTrouble::None:
            break;
    }
    // Reached for None and for any value outside the listed cases.
    return {};
}

std::string PictureTroubleText(const PictureTrouble& trouble, const std::string& imagesFolder,
                               bool german) {
    const std::string folder = DisplayPath(imagesFolder);
    // A missing folder outranks the count: its text is given whatever count and first hold.
    if (trouble.folderMissing) {
        return german ? "Der Ordner Images neben dem Programm fehlt (" + folder +
                            "): die Karte zeigt eingebaute Bilder, den Zustand jedes Bereichs "
                            "aber richtig."
                      : "The folder Images beside the program is missing (" + folder +
                            "): the map shows built-in pictures, each area's state all the same.";
    }
    // Singular words are used only for a count of exactly 1, so a count of 0 reads in the plural.
    const std::string count = std::to_string(trouble.count);
    // German agrees both noun and verb with the count: 1 gives "Bild ... konnte", 3 gives "Bilder
    // ... konnten".
    return german ? count + (trouble.count == 1 ? " Bild in " : " Bilder in ") + folder +
                        (trouble.count == 1 ? " konnte" : " konnten") +
                        " nicht gelesen werden (zuerst " + trouble.first +
                        "): eingebaute Bilder stehen für sie."
                  : count + (trouble.count == 1 ? " picture" : " pictures") + " in " + folder +
                        " could not be read (first " + trouble.first +
                        "): built-in pictures stand in for them.";
}

}  // namespace quorvel::manager
