/*
 * Turns switch reports and per-area disk findings into the window's text, each phrase picked
 * between German and English by the german flag. SaveStatusText gives one summary line,
 * SwitchListText groups the report's files by outcome with the shared helpers FileName, FolderOf
 * and Conflict, and DiskMarkText builds an area mark's tooltip from an AreaOnDisk and the flag.
 * Every count comes from walking report.files through CountOf and FailedCount, or from the
 * AreaOnDisk fields.
 */
#include "manager/core/disk_texts.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "manager/core/area_files.h"
#include "manager/core/display_path.h"
#include "manager/core/manager_state.h"

namespace quorvel::manager {

namespace {

std::string Number(std::size_t n) {
    return std::to_string(n);
}

// English and German, chosen by the caller's language.
struct Words {
    std::string_view en;
    std::string_view de;
    std::string_view In(bool german) const { return german ? de : en; }
};

std::string FileName(std::string_view path) {
    const auto end = path.find_last_of("/\\");
    return std::string(end == std::string_view::npos ? path : path.substr(end + 1));
}

// The folder part with its closing separator, tidied by DisplayPath; a bare file name gives an
// empty string.
std::string FolderOf(std::string_view path) {
    const auto end = path.find_last_of("/\\");
    return DisplayPath(end == std::string_view::npos ? std::string_view{}
                                                     : path.substr(0, end + 1));
}

// Zero switched with no failure reads as nothing to switch; otherwise the noun follows the count:
// 1 file, 2 files.
std::string FilesSwitched(std::size_t switched, bool german) {
    if (switched == 0) {
        return german ? "Nichts umzuschalten" : "Nothing to switch";
    }
    if (german) {
        return Number(switched) + (switched == 1 ? " Datei" : " Dateien") + " umgeschaltet";
    }
    return Number(switched) + (switched == 1 ? " file" : " files") + " switched";
}

// The areas whose folder was missing, in catalogue order, with the number of
// their files.
std::map<std::size_t, std::size_t> MissingFolders(const SwitchReport& report) {
    // Keyed by row index, so the ordered map yields catalogue order; each file of the area adds
    // one, e.g. three files of BY give {1: 3}.
    std::map<std::size_t, std::size_t> areas;
    for (const FileSwitch& file : report.files) {
        if (file.outcome == RenameError::FolderMissing) {
            ++areas[file.area];
        }
    }
    return areas;
}

std::string Counted(std::size_t n, std::string_view one, std::string_view many) {
    return Number(n) + " " + std::string(n == 1 ? one : many);
}

std::string MissingFoldersShort(const SwitchReport& report, bool german) {
    const auto areas = MissingFolders(report);
    // One area is named by its catalogue name; two or more are only counted.
    if (areas.size() == 1) {
        const std::string name(AreaCatalogue[areas.begin()->first].name);
        return german ? "Ordner von " + name + " fehlt" : "folder of " + name + " missing";
    }
    return german ? Number(areas.size()) + " Ordner fehlen"
                  : Number(areas.size()) + " folders missing";
}

// Both names of one file exist, so neither is renamed: a rename never
// replaces a file. Told after a save, or of the next one.
std::string Conflict(std::string_view fromName, std::string_view toName, bool german, bool saved) {
    // fromName is the name the file had and toName the one the rename wanted.
    const std::string a(fromName);
    const std::string b(toName);
    if (german) {
        return "Konflikt: " + a + " und " + b + " gibt es beide; " +
               (saved ? "keine wurde umbenannt" : "Speichern benennt keine um");
    }
    return "conflict: both " + a + " and " + b + " exist; " +
           (saved ? "neither was renamed" : "a save renames neither");
}

// The files that failed for a reason other than a conflict or a missing
// folder, each a line of its own under a heading.
struct Listed {
    SwitchOutcome outcome;
    Words heading;
};

// The order of the list's headings after the conflicts and missing folders: the three other
// failures, then the switched files last.
constexpr std::array<Listed, 4> kListed{{
    {RenameError::AccessDenied,
     {"Access denied: no right to rename files there",
      "Zugriff verweigert: kein Recht, dort Dateien umzubenennen"}},
    {RenameError::InUse,
     {"In use by another program, such as the running simulator",
      "Von einem anderen Programm benutzt, etwa dem laufenden Simulator"}},
    {RenameError::Refused,
     {"Refused by the system (not a file, or a name it does not take)",
      "Vom System verweigert (keine Datei, oder ein Name, den es nicht annimmt)"}},
    {kRenamed, {"Switched", "Umgeschaltet"}},
}};

std::string FileLines(const SwitchReport& report, SwitchOutcome outcome) {
    std::string lines;
    for (const FileSwitch& file : report.files) {
        if (file.outcome == outcome) {
            // Each line shows the old path in full but only the new file name.
            lines += "  " + DisplayPath(file.from) + "  ->  " + FileName(file.to) + "\n";
        }
    }
    return lines;
}

std::string ConflictLines(const SwitchReport& report, bool german) {
    const std::size_t count = CountOf(report, RenameError::TargetExists);
    if (count == 0) {
        return {};
    }
    std::string text =
        std::string(german ? "Konflikte" : "Conflicts") + " (" + Number(count) + "):\n";
    for (const FileSwitch& file : report.files) {
        if (file.outcome == RenameError::TargetExists) {
            // Each conflict shows both bare names and then the folder once, e.g. conflict: both a
            // and b exist; neither was renamed, in C:\S\.
            text += "  " + Conflict(FileName(file.from), FileName(file.to), german, true) +
                    ", in " + FolderOf(file.from) + "\n";
        }
    }
    return text;
}

std::string MissingFolderLines(const SwitchReport& report, bool german) {
    const auto areas = MissingFolders(report);
    if (areas.empty()) {
        return {};
    }
    std::string text = german ? "Fehlende Ordner:\n" : "Folders missing:\n";
    for (const auto& [area, files] : areas) {
        // The folder shown is taken from the first file of that area in the report; the count
        // covers only its files whose folder was missing.
        const auto first = std::find_if(report.files.begin(), report.files.end(),
                                        [area](const FileSwitch& f) { return f.area == area; });
        text += "  " + std::string(AreaCatalogue[area].name) + ": " +
                (german ? "Ordner fehlt (" + Counted(files, "Datei", "Dateien") + "): "
                        : "folder missing (" + Counted(files, "file", "files") + "): ") +
                FolderOf(first->from) + "\n";
    }
    return text;
}

}  // namespace

std::string SaveStatusText(const SwitchReport& report, bool german) {
    // A report with no files at all is read as no folder having been set.
    if (report.files.empty()) {
        return german ? "Kein Scenery-Ordner eingestellt: nichts umgeschaltet"
                      : "No scenery folder set: nothing switched";
    }
    const std::size_t switched = CountOf(report, kRenamed);
    const std::size_t failed = FailedCount(report);
    if (failed == 0) {
        return FilesSwitched(switched, german);
    }
    std::vector<std::string> parts;
    if (const std::size_t n = CountOf(report, RenameError::AccessDenied)) {
        parts.push_back(Number(n) + (german ? " Zugriff verweigert" : " access denied"));
    }
    if (const std::size_t n = CountOf(report, RenameError::TargetExists)) {
        parts.push_back(german ? Counted(n, "Konflikt", "Konflikte")
                               : Counted(n, "conflict", "conflicts"));
    }
    if (const std::size_t n = CountOf(report, RenameError::InUse)) {
        parts.push_back(Number(n) + (german ? " in Benutzung" : " in use"));
    }
    if (CountOf(report, RenameError::FolderMissing) > 0) {
        parts.push_back(MissingFoldersShort(report, german));
    }
    if (const std::size_t n = CountOf(report, RenameError::Refused)) {
        parts.push_back(Number(n) + (german ? " verweigert" : " refused"));
    }
    // Example: 3 switched with FailedCount 2, one access denied and one conflict, give 3 switched,
    // 2 not: 1 access denied, 1 conflict; the parts keep this order whatever order the report has.
    std::string text = Number(switched) + (german ? " umgeschaltet, " : " switched, ") +
                       Number(failed) + (german ? " nicht: " : " not: ");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : ", ") + parts[i];
    }
    return text;
}

std::string SwitchListText(const SwitchReport& report, bool german) {
    // Conflicts and missing folders come first in their own formats; kListed then adds each
    // remaining group that has files.
    std::string text = ConflictLines(report, german) + MissingFolderLines(report, german);
    for (const Listed& listed : kListed) {
        const std::size_t count = CountOf(report, listed.outcome);
        if (count > 0) {
            text += std::string(listed.heading.In(german)) + " (" + Number(count) + "):\n" +
                    FileLines(report, listed.outcome);
        }
    }
    // Empty only when no group had a file.
    if (text.empty()) {
        return german ? "Keine Datei umgeschaltet.\n" : "No file was switched.\n";
    }
    return text;
}

std::string DiskMarkText(std::size_t area, const AreaOnDisk& disk, std::int16_t flag, bool german) {
    std::string text = IsOn(flag) ? (german ? "Eingeschaltet" : "Switched on")
                                  : (german ? "Ausgeschaltet" : "Switched off");
    // The first line always states the flag; an unset or missing folder ends the text there,
    // before any counts.
    if (!disk.folderSet) {
        return text + (german ? "; kein Ordner eingestellt" : "; no folder set");
    }
    if (!disk.folderFound) {
        return text + (german ? "; Ordner nicht gefunden: " : "; folder not found: ") + disk.folder;
    }
    if (DisagreesWithFlag(disk, flag)) {
        text += german ? "; die Dateien auf der Platte passen nicht dazu"
                       : "; the files on disk don't match";
    }
    const std::vector<FileEntry>& entries = AreaFileList(area);
    // Each both-names entry adds a future-tense conflict line from the catalogue's file list, so
    // the indices must come from the same AreaFileList(area).
    for (const std::size_t i : disk.bothNames) {
        text +=
            "\n" + Conflict(entries[i].baseName + std::string(entries[i].activeExtension),
                            entries[i].baseName + std::string(kInactiveExtension), german, false);
    }
    const std::string total = Number(entries.size());
    if (german) {
        return text + "\nAuf der Platte: " + Number(disk.active) + " aktiv, " +
               Number(disk.inactive) + " inaktiv, " + Number(disk.absent) +
               " nicht gefunden (von " + total + " Dateien)";
    }
    // Example: 40 files with 38 active, 0 inactive and 2 absent end in On disk: 38 active, 0
    // inactive, 2 not found (of 40 files).
    return text + "\nOn disk: " + Number(disk.active) + " active, " + Number(disk.inactive) +
           " inactive, " + Number(disk.absent) + " not found (of " + total + " files)";
}

}  // namespace quorvel::manager
