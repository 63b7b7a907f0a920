#pragma once
// What a save will do, said before it runs, and what it did, said after:
// "Beim Speichern: Bayern aus (3 Dateien), Valdora 1 an (417 Dateien)".

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "manager/core/catalogue.h"
#include "manager/core/disk_state.h"
#include "manager/core/manager_state.h"
#include "manager/core/switch_report.h"

namespace quorvel::manager {

using AreaFlags = std::array<std::int16_t, kAreaCount>;

// One area switched on or off, with the number of its files that change
// their name.
struct AreaChange {
    std::size_t area;  // catalogue row
    bool on;
    std::size_t files;

    bool operator==(const AreaChange&) const = default;
};

// What the next save will do, once the user switched an area since saved
// (the flags as of the last save, or the start), by what the save follows
// (exactly 1 is on): each area switched, and each other area whose files
// disagree with its flag, with the files that lie in the other form by disk
// as last looked at and can be renamed (not those under both names). Nothing
// while no area is switched: an area switched and switched back is no
// change, and files that disagreed before any click are the disk marks' to
// tell.
std::vector<AreaChange> PendingChanges(const AreaFlags& saved, const ManagerState& state,
                                       const SceneryOnDisk& disk);

// What a save did, area by area in catalogue order: the files it renamed,
// and which way.
std::vector<AreaChange> SavedChanges(const SwitchReport& report);

// "Bayern aus (3 Dateien), Valdora 1 an (417 Dateien)", or in English
// "Bayern off (3 files), Valdora 1 on (417 files)".
std::string ChangesText(const std::vector<AreaChange>& changes, bool german);

// The line shown while changes wait for a save: "Beim Speichern: " or
// "On Save: " and the changes, the first named of them by name and the
// others counted (" und 5 weitere", " and 5 more"), where the line's room
// is short.
std::string PendingText(const std::vector<AreaChange>& changes, bool german,
                        std::size_t named = std::numeric_limits<std::size_t>::max());

// The line after a save: "Gespeichert: " or "Saved: " and the changes, or
// that no file changed its name.
std::string SavedText(const std::vector<AreaChange>& changes, bool german);

}  // namespace quorvel::manager
