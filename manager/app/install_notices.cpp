/*
 * places_ holds the unwritable places found so far. Check rebuilds it, while AfterSettingsWrite
 * and AfterSave only add to it; each then posts or withdraws the write-rights notice through
 * ShowUnwritable. Check also posts or withdraws the product-folder notice on its own.
 */
#include "manager/app/install_notices.h"

#include <utility>

#include "manager/app/notice_area.h"
#include "manager/core/elevation.h"
#include "manager/core/notice_texts.h"

namespace quorvel::manager::app {

namespace {

// Fixed ids let Post and Withdraw address the same notice each time.
constexpr const char* kWriteRightsId = "noticeWriteRights";
constexpr const char* kProductFolderId = "noticeProductFolder";

}  // namespace

InstallNotices::InstallNotices(NoticeArea& area, std::function<void()> chooseProductFolder,
                               std::function<void()> endProgram)
    : area_(area),
      chooseProductFolder_(std::move(chooseProductFolder)),
      endProgram_(std::move(endProgram)) {}

void InstallNotices::Check(const ManagerState& state, const SceneryOnDisk& disk) {
    // Replaces everything recorded earlier, including places added after writes.
    places_ = FindUnwritable(state);
    ShowUnwritable();
    const ProductFolderProblem problem = ProductFolderProblemOf(disk);
    if (problem == ProductFolderProblem::None) {
        area_.Withdraw(kProductFolderId);
        return;
    }
    area_.Post({kProductFolderId, NoticeKind::Warning,
                ProductFolderNoticeText(problem, state.ProductFolder, false),
                ProductFolderNoticeText(problem, state.ProductFolder, true),
                NoticeAction{ChooseProductFolderCaption(false), ChooseProductFolderCaption(true),
                             chooseProductFolder_}});
}

void InstallNotices::AfterSettingsWrite(const ManagerState& state,
                                        const settings::WriteResult& result) {
    // Reposts only for a denied write, and only while places_ records no settings file yet, so
    // repeated denials don't repost the same notice.
    if (result.accessDenied() && places_.settingsFile.empty()) {
        NoteSettingsWrite(places_, state, result);
        ShowUnwritable();
    }
}

void InstallNotices::AfterSave(const ManagerState& state, const SwitchReport& report) {
    // The notice is reworded only when the number of recorded folders changed.
    const std::size_t before = places_.sceneryFolders.size();
    NoteSwitchReport(places_, state, report);
    if (places_.sceneryFolders.size() != before) {
        ShowUnwritable();
    }
}

void InstallNotices::ShowUnwritable() {
    if (!places_.Any()) {
        area_.Withdraw(kWriteRightsId);
        return;
    }
    Notice notice;
    notice.id = kWriteRightsId;
    notice.kind = NoticeKind::Error;
    notice.english = UnwritableNoticeText(places_, false);
    notice.german = UnwritableNoticeText(places_, true);
    // The restart button appears only where the platform allows it. The lambda captures this, so
    // these InstallNotices must outlive the posted notice. The program ends only when
    // RestartElevated reports success; on failure it keeps running.
    if (CanRestartElevated()) {
        notice.action =
            NoticeAction{RestartElevatedCaption(false), RestartElevatedCaption(true), [this] {
                             if (RestartElevated()) {
                                 endProgram_();
                             }
                         }};
    }
    area_.Post(std::move(notice));
}

}  // namespace quorvel::manager::app
