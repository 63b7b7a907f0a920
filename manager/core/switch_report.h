#pragma once
// What one run of the switching did with each scenery file it tried, so the
// window can say how many files changed their name and why the others could
// not. The report only watches: the renames are the same with or without it.

#include <cstddef>
#include <string>
#include <vector>

#include "manager/core/renamer.h"

namespace quorvel::manager {

struct FileSwitch {
    std::size_t area;  // catalogue row
    std::string from;  // full paths as asked of the renamer
    std::string to;
    // None: renamed. SourceMissing: nothing to rename, the file is already
    // in the form asked for or not there at all. Anything else: it could
    // have been renamed, but wasn't.
    RenameError outcome;
};

struct SwitchReport {
    std::vector<FileSwitch> files;  // in the order tried
};

std::size_t CountOf(const SwitchReport& report, RenameError outcome);

// The files that could have been switched but weren't.
std::size_t FailedCount(const SwitchReport& report);

bool IsFailure(RenameError outcome);

}  // namespace quorvel::manager
