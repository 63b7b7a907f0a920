/*
 * Each function builds a notice with a fixed id and both its English and German wording, then
 * hands it to the NoticeArea. Missing pictures accumulate in PictureNotice across calls; the
 * config and set-folder checks are worked out afresh on each call.
 */
#include "manager/app/data_notices.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "manager/app/notice_area.h"
#include "manager/core/disk_state.h"
#include "manager/core/install_check.h"
#include "manager/core/scenery_sets.h"
#include "qtshared/qt_text.h"
#include "settings/settings.h"

namespace quorvel::manager::app {

// unread_ keeps every file ever told, in first-seen order and without duplicates. Calls with {a,
// b} and then {b, c} leave a, b, c, so the notice gives count 3 and a's file name as the first.
void PictureNotice::Tell(const std::vector<std::string>& files, const std::string& imagesFolder,
                         NoticeArea& notices) {
    for (const std::string& file : files) {
        if (std::find(unread_.begin(), unread_.end(), file) == unread_.end()) {
            unread_.push_back(file);
        }
    }
    // Only possible when no call has brought a file yet, so nothing is posted.
    if (unread_.empty()) {
        return;
    }
    // The folder's existence is checked again on every call, so the wording can change while the
    // list only grows.
    const PictureTrouble trouble{
        .folderMissing = !QFileInfo(ToQString(imagesFolder)).isDir(),
        .count = unread_.size(),
        .first = ToUtf8(QFileInfo(ToQString(unread_.front())).fileName()),
    };
    notices.Post({"noticeImages", NoticeKind::Warning,
                  PictureTroubleText(trouble, imagesFolder, false),
                  PictureTroubleText(trouble, imagesFolder, true), std::nullopt, true});
}

void TellConfigTrouble(const ManagerState& state, NoticeArea& notices) {
    const ConfigTrouble trouble = CheckConfigFile(state);
    if (trouble == ConfigTrouble::None) {
        return;
    }
    // An empty settingsFile means the default config path is the one meant.
    const std::string path =
        state.settingsFile.empty() ? settings::ConfigFilePath() : state.settingsFile;
    // Only Unreadable is an error; Missing and the other troubles post as warnings.
    notices.Post({"noticeConfig",
                  trouble == ConfigTrouble::Unreadable ? NoticeKind::Error : NoticeKind::Warning,
                  ConfigTroubleText(trouble, path, false), ConfigTroubleText(trouble, path, true),
                  std::nullopt, true});
}

void TellSetFolders(const ManagerState& state, const SetToApply& set, NoticeArea& notices,
                    const std::function<void()>& showAddons) {
    // The disk is checked now, so the notice reflects the folders as they are when the set is
    // applied.
    const std::vector<std::size_t> missing = AreasWithoutFolder(set.on, CheckSceneryOnDisk(state));
    if (missing.empty()) {
        notices.Withdraw("noticeSetFolders");
        return;
    }
    // The button is offered only when an add-on area is missing; missing state folders alone get
    // none.
    std::optional<NoticeAction> action;
    if (std::any_of(missing.begin(), missing.end(),
                    [](std::size_t area) { return IsAddon(area); })) {
        action = NoticeAction{"Add-on folders", "Addon-Ordner", showAddons};
    }
    notices.Post({"noticeSetFolders", NoticeKind::Info,
                  MissingFoldersText(set.english, missing, false),
                  MissingFoldersText(set.german, missing, true), action, true});
}

}  // namespace quorvel::manager::app
