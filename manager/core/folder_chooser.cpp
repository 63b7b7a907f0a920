#include "manager/core/folder_chooser.h"

namespace quorvel::manager {

std::string_view ChooserTitle(std::string_view languageCode) {
    return languageCode == "de" ? "Bitte Scenery Ordner ausw\xC3\xA4hlen"
                                : "Please Choose Scenery Folder";
}

std::string SceneryFolderFor(std::string_view chosen, char sep) {
    const std::string scenery = std::string(1, sep) + "Scenery";
    std::string folder(chosen);
    if (chosen.ends_with(scenery + sep)) {
        return folder;
    }
    if (!chosen.ends_with(scenery)) {
        folder += scenery;
    }
    return folder + sep;
}

}  // namespace quorvel::manager
