#pragma once
// Where the manager may not write what it must: config.ini, where every click
// is stored at once, and the scenery folders, where Save renames files. Asked
// at start, so that the window can say so before the user's clicks are lost,
// and added to by every write that is refused for want of rights later.

#include <memory>
#include <string>
#include <vector>

#include "manager/core/manager_state.h"
#include "manager/core/switch_report.h"
#include "settings/settings.h"

namespace quorvel::manager {

// The platform's answers; tests give their own.
class WriteRights {
  public:
    virtual ~WriteRights() = default;
    // Whether this program may write the settings file (a full path), as
    // settings::MayWriteSettings tells.
    virtual bool MayWriteSettings(const std::string& file) = 0;
    // Whether it may change the names of files in folder. A folder that is
    // missing, or can't be asked about, counts as allowed: a save tells of it.
    virtual bool MayRenameIn(const std::string& folder) = 0;
};

std::unique_ptr<WriteRights> MakePlatformWriteRights();

struct Unwritable {
    // config.ini's full path when it may not be written, else empty.
    std::string settingsFile;
    // Scenery folders where names may not be changed, as the areas name
    // them, each once, in the order first met.
    std::vector<std::string> sceneryFolders;

    bool Any() const { return !settingsFile.empty() || !sceneryFolders.empty(); }
};

// config.ini (state.settingsFile, or the one beside the program) and the
// folder of every area whose folder is set.
Unwritable FindUnwritable(const ManagerState& state, WriteRights& rights);
Unwritable FindUnwritable(const ManagerState& state);

// A write of config.ini refused for want of rights adds config.ini; any other
// outcome changes nothing.
void NoteSettingsWrite(Unwritable& places, const ManagerState& state,
                       const settings::WriteResult& result);

// The folder of every area where a save (of state's folders) met AccessDenied.
void NoteSwitchReport(Unwritable& places, const ManagerState& state, const SwitchReport& report);

}  // namespace quorvel::manager
