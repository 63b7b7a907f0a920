#pragma once
// What one run of the switching did with each scenery file it tried, so the
// window can say how many files changed their name and why the others could
// not. The report only watches: the renames are the same with or without it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "manager/core/renamer.h"

namespace quorvel::manager {

// What became of one file: nothing when it was renamed, else the renamer's
// error. SourceMissing means there was nothing to rename: the file is
// already in the form asked for, or not there at all. Any other error: it
// could have been renamed, but wasn't.
using SwitchOutcome = std::optional<RenameError>;
inline constexpr SwitchOutcome kRenamed{};

struct FileSwitch {
    std::size_t area;  // catalogue row
    std::string from;  // full paths as asked of the renamer
    std::string to;
    SwitchOutcome outcome;
};

struct SwitchReport {
    std::vector<FileSwitch> files;  // in the order tried
};

std::size_t CountOf(const SwitchReport& report, SwitchOutcome outcome);

// The files that could have been switched but weren't.
std::size_t FailedCount(const SwitchReport& report);

bool IsFailure(SwitchOutcome outcome);

}  // namespace quorvel::manager
