#include "manager/core/disk_texts.h"

#include <array>
#include <string_view>

#include "manager/core/area_files.h"
#include "manager/core/manager_state.h"

namespace quorvel::manager {

namespace {

struct Words {
    SwitchOutcome outcome;
    std::string_view shortEn;
    std::string_view shortDe;
    std::string_view headingEn;
    std::string_view headingDe;
};

// Failures in the order the status line names them, then the renames made.
constexpr std::array<Words, 6> kOutcomes{{
    {RenameError::AccessDenied, "access denied", "Zugriff verweigert",
     "Access denied: no right to rename files there",
     "Zugriff verweigert: kein Recht, dort Dateien umzubenennen"},
    {RenameError::InUse, "in use", "in Benutzung",
     "In use by another program, such as the running simulator",
     "Von einem anderen Programm benutzt, etwa dem laufenden Simulator"},
    {RenameError::TargetExists, "name exists", "Name existiert", "The other name already exists",
     "Der andere Name existiert schon"},
    {RenameError::FolderMissing, "folder missing", "Ordner fehlt", "Folder missing",
     "Ordner fehlt"},
    {RenameError::Refused, "refused", "verweigert",
     "Refused by the system (not a file, or a name it does not take)",
     "Vom System verweigert (keine Datei, oder ein Name, den es nicht annimmt)"},
    {kRenamed, "", "", "Switched", "Umgeschaltet"},
}};

std::string Number(std::size_t n) {
    return std::to_string(n);
}

std::string FilesSwitched(std::size_t switched, bool german) {
    if (switched == 0) {
        return german ? "Nichts umzuschalten" : "Nothing to switch";
    }
    if (german) {
        return Number(switched) + (switched == 1 ? " Datei" : " Dateien") + " umgeschaltet";
    }
    return Number(switched) + (switched == 1 ? " file" : " files") + " switched";
}

std::string FileName(const std::string& path) {
    const auto end = path.find_last_of("/\\");
    return end == std::string::npos ? path : path.substr(end + 1);
}

}  // namespace

std::string SaveStatusText(const SwitchReport& report, bool german) {
    if (report.files.empty()) {
        return german ? "Kein Scenery-Ordner eingestellt: nichts umgeschaltet"
                      : "No scenery folder set: nothing switched";
    }
    const std::size_t switched = CountOf(report, kRenamed);
    const std::size_t failed = FailedCount(report);
    if (failed == 0) {
        return FilesSwitched(switched, german);
    }
    std::string text = Number(switched) + (german ? " umgeschaltet, " : " switched, ") +
                       Number(failed) + (german ? " nicht:" : " not:");
    std::string_view separator = " ";
    for (const Words& words : kOutcomes) {
        const std::size_t count = CountOf(report, words.outcome);
        if (IsFailure(words.outcome) && count > 0) {
            text += std::string(separator) + Number(count) + " " +
                    std::string(german ? words.shortDe : words.shortEn);
            separator = ", ";
        }
    }
    return text;
}

std::string SwitchListText(const SwitchReport& report, bool german) {
    std::string text;
    for (const Words& words : kOutcomes) {
        const std::size_t count = CountOf(report, words.outcome);
        if (count == 0) {
            continue;
        }
        text +=
            std::string(german ? words.headingDe : words.headingEn) + " (" + Number(count) + "):\n";
        for (const FileSwitch& file : report.files) {
            if (file.outcome == words.outcome) {
                text += "  " + file.from + "  ->  " + FileName(file.to) + "\n";
            }
        }
    }
    if (text.empty()) {
        return german ? "Keine Datei umgeschaltet.\n" : "No file was switched.\n";
    }
    return text;
}

std::string DiskMarkText(std::size_t area, const AreaOnDisk& disk, std::int16_t flag, bool german) {
    std::string text = IsOn(flag) ? (german ? "Eingeschaltet; " : "Switched on; ")
                                  : (german ? "Ausgeschaltet; " : "Switched off; ");
    if (!disk.folderSet) {
        return text + (german ? "kein Ordner eingestellt" : "no folder set");
    }
    if (!disk.folderFound) {
        return text + (german ? "Ordner nicht gefunden" : "folder not found");
    }
    const std::string total = Number(AreaFileList(area).size());
    if (german) {
        return text + "auf der Platte: " + Number(disk.active) + " aktiv, " +
               Number(disk.inactive) + " inaktiv, " + Number(disk.absent) +
               " nicht gefunden (von " + total + " Dateien)";
    }
    return text + "on disk: " + Number(disk.active) + " active, " + Number(disk.inactive) +
           " inactive, " + Number(disk.absent) + " not found (of " + total + " files)";
}

}  // namespace quorvel::manager
