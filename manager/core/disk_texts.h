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

// How many files changed their name, and how many could not and why.
std::string SaveStatusText(const SwitchReport& report, bool german);

// Every file that changed its name or could not, grouped by what became of
// it, the failures first; one file a line.
std::string SwitchListText(const SwitchReport& report, bool german);

// What the next save wants of the area's files (flag) and what lies on disk.
std::string DiskMarkText(std::size_t area, const AreaOnDisk& disk, std::int16_t flag, bool german);

}  // namespace quorvel::manager
