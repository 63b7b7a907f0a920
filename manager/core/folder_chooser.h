#pragma once
// The platform-neutral half of the add-on folder chooser: the title of the
// folder browser and the form a chosen folder is stored in.

#include <string>
#include <string_view>

#include "settings/program_folder.h"

namespace quorvel::manager {

// The browser's title (UTF-8) for this language code; exactly "de" is German.
std::string_view ChooserTitle(std::string_view languageCode);

// The chosen folder brought into the form of a scenery folder, ending in
// sep + "Scenery" + sep; letter case counts, so ".../scenery" gains a
// further "Scenery" folder.
std::string SceneryFolderFor(std::string_view chosen, char sep = settings::PathSeparator());

}  // namespace quorvel::manager
