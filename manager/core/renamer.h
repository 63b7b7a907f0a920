#pragma once
// The one file operation the manager needs: renaming a scenery file within
// its folder. Names match without regard to letter case on every platform,
// and a rename never replaces a file that exists, in any letter case.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace quorvel::manager {

enum class RenameError {
    SourceMissing,  // no file of the old name (in any letter case)
    TargetExists,   // a file or folder of the new name exists (in any letter case)
    InUse,          // another program, such as the running simulator, holds the file
    FolderMissing,  // the folder of the two names doesn't exist
    AccessDenied,   // no right to change names in the folder, or a read-only medium
    Refused,        // any other refusal: an invalid path, a folder
};

// A platform's error code of a failed rename (GetLastError on Windows, errno
// elsewhere) as the manager tells it apart.
RenameError RenameErrorOf(int platformError);

// Ok, or Error{RenameError, message}: the message names the platform's own
// error where there is one.
using RenameResult = base::Result<void, RenameError>;

class Renamer {
  public:
    virtual ~Renamer() = default;
    // from and to are full paths of two names in the same folder.
    virtual RenameResult Rename(const std::string& from, const std::string& to) = 0;
};

// The platform's renamer. It may remember what it learnt of a folder for its
// own lifetime, so make a fresh one for every run of the switching.
//
// endings are those (in any letter case) of the names it will mostly be
// asked about. A renamer that reads folders ahead reads only those names
// first and the rest of a folder when asked about another name there: what
// any rename does is the same whatever endings are given, only its speed
// differs.
std::unique_ptr<Renamer> MakePlatformRenamer(std::span<const std::string_view> endings = {});

}  // namespace quorvel::manager
