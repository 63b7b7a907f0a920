/*
 * Builds lists of AreaChange for before and after a save and turns them into status-line text.
 * PendingChanges compares the current flags with the saved ones and counts the files still in the
 * wrong form on disk. SavedChanges groups the renamed files of a switch report. ChangesText,
 * PendingText and SavedText render either list in German or English.
 */
#include "manager/core/pending_changes.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quorvel::manager {

namespace {

// An area whose folder is unset or wasn't found has no files to count.
std::size_t FilesToRename(const AreaOnDisk& disk, bool on) {
    if (!disk.folderSet || !disk.folderFound) {
        return 0;
    }
    // An area being switched on needs its inactive files renamed, and one switched off needs its
    // active ones.
    const std::size_t wrongForm = on ? disk.inactive : disk.active;
    // Files under both names can't be renamed, so they are subtracted. min keeps the unsigned
    // result from wrapping: inactive 5 with 2 under both names gives 3, while 2 with 7 gives 0.
    return wrongForm - std::min(wrongForm, disk.bothNames.size());
}

// A target name ending in ".zq" means the file was switched off; any other ending means it was
// switched on. For example, "x.bgl" to "x.bgl.zq" is off.
bool SwitchesOn(const FileSwitch& file) {
    constexpr std::string_view kInactive = ".zq";
    return !(file.to.size() >= kInactive.size() &&
             file.to.compare(file.to.size() - kInactive.size(), kInactive.size(), kInactive) == 0);
}

}  // namespace

std::vector<AreaChange> PendingChanges(const AreaFlags& saved, const ManagerState& state,
                                       const SceneryOnDisk& disk) {
    std::vector<AreaChange> changes;
    bool anySwitched = false;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const bool on = IsOn(state.AreaFlag[area]);
        // Compares only the on/off meaning of the flags, so raw values that differ but mean the
        // same thing count as unswitched.
        const bool switched = on != IsOn(saved[area]);
        const std::size_t files = FilesToRename(disk[area], on);
        anySwitched = anySwitched || switched;
        if (switched || files > 0) {
            changes.push_back({area, on, files});
        }
    }
    // Areas that only disagree with the disk are reported just while at least one area is
    // switched.
    return anySwitched ? changes : std::vector<AreaChange>{};
}

std::vector<AreaChange> SavedChanges(const SwitchReport& report) {
    std::vector<AreaChange> changes;
    for (const FileSwitch& file : report.files) {
        // Files that failed or were skipped don't count.
        if (file.outcome != kRenamed) {
            continue;
        }
        const bool on = SwitchesOn(file);
        // A new entry starts whenever the area or the direction differs from the previous renamed
        // file. Runs of the same area that aren't adjacent in the report therefore give separate
        // entries.
        if (changes.empty() || changes.back().area != file.area || changes.back().on != on) {
            changes.push_back({file.area, on, 0});
        }
        ++changes.back().files;
    }
    return changes;
}

std::string ChangesText(const std::vector<AreaChange>& changes, bool german) {
    std::string text;
    for (const AreaChange& change : changes) {
        const std::string files = std::to_string(change.files);
        text += (text.empty() ? "" : ", ") + std::string(AreaCatalogue[change.area].name);
        if (german) {
            // Exactly 1 takes the singular, and 0 takes the plural.
            text += std::string(change.on ? " an (" : " aus (") + files +
                    (change.files == 1 ? " Datei)" : " Dateien)");
        } else {
            text += std::string(change.on ? " on (" : " off (") + files +
                    (change.files == 1 ? " file)" : " files)");
        }
    }
    return text;
}

std::string PendingText(const std::vector<AreaChange>& changes, bool german, std::size_t named) {
    const std::string start = german ? "Beim Speichern: " : "On Save: ";
    // The default named, the size_t maximum, names every change.
    if (named >= changes.size()) {
        return start + ChangesText(changes, german);
    }
    // For example, 7 changes with named 2 gives the first two by name followed by " and 5 more
    // areas". With named 0 it gives "On Save: 7 areas".
    const std::size_t rest = changes.size() - named;
    const bool one = rest == 1;
    const std::string counted =
        std::to_string(rest) +
        (german ? (named == 0 ? (one ? " Bereich" : " Bereiche")
                              : (one ? " weiterer Bereich" : " weitere Bereiche"))
                : (named == 0 ? (one ? " area" : " areas") : (one ? " more area" : " more areas")));
    if (named == 0) {
        return start + counted;
    }
    const std::vector<AreaChange> first(changes.begin(),
                                        changes.begin() + static_cast<std::ptrdiff_t>(named));
    return start + ChangesText(first, german) + (german ? " und " : " and ") + counted;
}

std::string SavedText(const std::vector<AreaChange>& changes, bool german) {
    if (changes.empty()) {
        return german ? "Gespeichert: keine Datei umbenannt" : "Saved: no file renamed";
    }
    return (german ? "Gespeichert: " : "Saved: ") + ChangesText(changes, german);
}

}  // namespace quorvel::manager
