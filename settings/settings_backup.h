#pragma once
// A copy of config.ini kept beside it before the manager's save, so that
// what the file held before can be had back by hand.

#include <string>
#include <string_view>

#include "base/result.h"

namespace quorvel::settings {

// The backup of file: file + ".bak" beside it.
std::string BackupPathOf(std::string_view file);

// Keeps file's whole content (empty file: ConfigFilePath()) as its backup:
// written whole to a temporary file beside it, then renamed over the old
// backup, so that the backup holds the old or the new copy at every moment,
// never a part. A missing file leaves the old backup as it is. Ok, or
// Error{code, message} of the step that failed; the old backup is then
// unchanged and no temporary file is left.
base::Result<void> BackUpSettings(std::string_view file = {});

}  // namespace quorvel::settings
