/*
 * Counts the outcomes of a switching run, either by exact outcome or as failures. A failure is any
 * renamer error except SourceMissing.
 */
#include "manager/core/switch_report.h"

#include <algorithm>

namespace quorvel::manager {

bool IsFailure(SwitchOutcome outcome) {
    // Neither kRenamed (no error) nor SourceMissing counts as a failure; AccessDenied, for
    // example, does.
    return outcome && *outcome != RenameError::SourceMissing;
}

// Compares optionals, so passing kRenamed counts the files that were renamed.
std::size_t CountOf(const SwitchReport& report, SwitchOutcome outcome) {
    return static_cast<std::size_t>(
        std::count_if(report.files.begin(), report.files.end(),
                      [outcome](const FileSwitch& file) { return file.outcome == outcome; }));
}

std::size_t FailedCount(const SwitchReport& report) {
    return static_cast<std::size_t>(
        std::count_if(report.files.begin(), report.files.end(),
                      [](const FileSwitch& file) { return IsFailure(file.outcome); }));
}

}  // namespace quorvel::manager
