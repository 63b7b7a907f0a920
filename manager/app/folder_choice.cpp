#include "manager/app/folder_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <optional>
#include <string>

#include "manager/app/addon_folder_check.h"
#include "manager/core/area_folder.h"
#include "manager/core/folder_chooser.h"
#include "manager/core/load_settings.h"
#include "manager/core/setting_writes.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

std::optional<QString> PickFolderFrom(const ManagerState& state,
                                      const std::optional<std::string>& current,
                                      const ManagerEnvironment& environment, QWidget& owner,
                                      const FolderCheck& check = {}) {
    const QString title = ToQString(ChooserTitle(state.LanguageCode));
    // A folder that is gone opens the browser at the nearest one that is there.
    const std::string start =
        current
            ? NearestExistingFolder(
                  *current, [](const std::string& f) { return QFileInfo(ToQString(f)).isDir(); })
            : std::string();
    return environment.PickFolder(owner, title, ToQString(start), IsGerman(state), check);
}

}  // namespace

settings::WriteResult ChooseAddonFolder(ManagerState& state, std::size_t area, QLineEdit& box,
                                        const ManagerEnvironment& environment, QWidget& owner) {
    const std::optional<QString> chosen =
        PickFolderFrom(state, AreaFolderPrefix(state, area), environment, owner,
                       AddonFolderCheck(area, IsGerman(state)));
    if (!chosen) {
        LoadSettings(state);
        return settings::WriteResult::Ok();
    }
    const std::string path = ToUtf8(QDir::toNativeSeparators(*chosen));
    box.setText(ToQString(SceneryFolderFor(path)));
    // Stores the box's text and reloads everything.
    return StoreAddonFolder(state, area, ToUtf8(box.text()));
}

settings::WriteResult ChooseProductFolder(ManagerState& state,
                                          const ManagerEnvironment& environment, QWidget& owner) {
    // The states' folder as the user knows it, without the switching's
    // doubled separator.
    const std::optional<QString> chosen = PickFolderFrom(
        state, AreaFolderPrefix(state, 0) ? std::optional(state.ProductFolder) : std::nullopt,
        environment, owner);
    if (!chosen) {
        LoadSettings(state);
        return settings::WriteResult::Ok();
    }
    // Stored as chosen, and everything reloaded, as for an add-on.
    return StoreProductFolder(state, ToUtf8(QDir::toNativeSeparators(*chosen)));
}

}  // namespace quorvel::manager::app
