#pragma once
// The window's words about the scenery files on disk: the status line after a
// save, the list of files behind it, and the tooltip of an area's mark. Each
// in German when german, else in English; UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>

#include "manager/core/disk_state.h"
#include "manager/core/switch_report.h"

namespace quorvel::manager {

// How many files changed their name, and how many could not and why: short,
// for the bottom bar (a missing folder is named by its area).
std::string SaveStatusText(const SwitchReport& report, bool german);

// Every file that changed its name or could not, grouped by what became of
// it, the failures first: each conflict a line, each area whose folder is
// missing a line, every other file a line. Paths as the system writes them.
std::string SwitchListText(const SwitchReport& report, bool german);

// What the next save wants of the area's files (flag), whether the files on
// disk match, each conflict by name, and what lies on disk; a line each.
std::string DiskMarkText(std::size_t area, const AreaOnDisk& disk, std::int16_t flag, bool german);

}  // namespace quorvel::manager
