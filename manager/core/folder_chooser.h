#pragma once
// The platform-neutral half of the add-on folder chooser: the title of the
// folder browser and the form a chosen folder is stored in.

#include <functional>
#include <string>
#include <string_view>

#include "settings/program_folder.h"

namespace quorvel::manager {

// The browser's title (UTF-8) for this language code; exactly "de" is German.
std::string_view ChooserTitle(std::string_view languageCode);

// The warning when a folder chosen for the add-on named addonName holds none
// of its files, and the captions of its two answers (UTF-8).
std::string WrongFolderText(std::string_view addonName, std::string_view folder, bool german);
std::string_view ChooseAgainCaption(bool german);
std::string_view UseAnywayCaption(bool german);

// The chosen folder brought into the form of a scenery folder, ending in
// sep + "Scenery" + sep; letter case counts, so ".../scenery" gains a
// further "Scenery" folder.
std::string SceneryFolderFor(std::string_view chosen, char sep = settings::PathSeparator());

// Where the browser opens for an add-on's folder: the folder itself where
// isFolder says it exists, else the nearest folder above it that does; empty
// where none does.
std::string NearestExistingFolder(std::string_view folder,
                                  const std::function<bool(const std::string&)>& isFolder,
                                  char sep = settings::PathSeparator());

}  // namespace quorvel::manager
