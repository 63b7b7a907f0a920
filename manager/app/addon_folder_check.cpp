#include "manager/app/addon_folder_check.h"

#include <QDir>

#include "manager/core/area_files.h"
#include "manager/core/catalogue.h"
#include "manager/core/folder_check.h"
#include "manager/core/folder_chooser.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

FolderCheck AddonFolderCheck(std::size_t area, bool german) {
    return [area, german](const QString& chosen) -> std::optional<QString> {
        // The folder as it will be stored, since that is where a save looks.
        const std::string folder = SceneryFolderFor(ToUtf8(QDir::toNativeSeparators(chosen)));
        const auto lookup = MakePlatformLookup(kSceneryEndings);
        if (HoldsFilesOf(area, folder, *lookup)) {
            return std::nullopt;
        }
        return ToQString(WrongFolderText(AreaCatalogue[area].name, folder, german));
    };
}

}  // namespace quorvel::manager::app
