#pragma once
// Quorvel Manager's one window (Main). It owns the manager's state; its
// handlers are thin and leave the work to the core and to the window routines.

#include <QMainWindow>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "manager/app/data_notices.h"
#include "manager/app/disk_marks.h"
#include "manager/app/manager_environment.h"
#include "manager/app/save_status.h"
#include "manager/app/set_to_apply.h"
#include "manager/app/window_controls.h"
#include "manager/core/disk_state.h"
#include "manager/core/manager_state.h"
#include "manager/core/pending_changes.h"
#include "manager/core/switch_report.h"
#include "qtshared/qt_translation.h"

class QAction;
class QLabel;

namespace quorvel::manager::app {

class AboutPage;
class AddonPage;
class ClickLabel;
class InstallNotices;
class NoticeArea;
class SetsMenu;
class StateMapPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window; Load runs its start-up.
    explicit MainWindow(ManagerEnvironment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; runs once before the window is first shown.
    // A step that fails is passed over.
    void Load();

    const ManagerState& State() const { return state_; }
    const std::string& ImagesFolder() const { return imagesFolder_; }

    // Shows the window centred on its screen.
    void ShowCentred();

    // The strip of notices above the pages (notice_area.h).
    NoticeArea& Notices() { return *notices_; }

  private:
    void BuildPages(QWidget& client);
    void BuildMenus();

    void ToggleArea(std::size_t area);
    void ChooseFolder(std::size_t area);
    void ChooseProductFolder();
    void ShowChosenFolder();
    void ChooseLanguage(const char* code);
    void Save();
    void SaveAndClose();
    void UndoLastSave();
    void CheckDisk();
    // The line of the changes a save will make, while there are any.
    void ShowPending();
    void ApplySet(const SetToApply& set);
    void ShowSetApplied();
    void TellUnreadPictures(const std::vector<std::string>& files);
    void ShowSwitchList();
    void ShowStateMap();
    void ShowAddons();
    void ShowAbout();

    ManagerEnvironment environment_;
    qtshared::QtTranslation qtTranslation_;  // Qt's own texts (the folder chooser's among them)
    ManagerState state_;
    std::string imagesFolder_;

    // The controls that show the state, as the pages and menus built them.
    WindowControls controls_;
    // The pages Frame1, Frame2 and Frame3, sharing one place.
    StateMapPage* stateMapPage_ = nullptr;
    AddonPage* addonPage_ = nullptr;
    AboutPage* aboutPage_ = nullptr;
    NoticeArea* notices_ = nullptr;
    // The line of the changes a save will make (lblPending), over the status line.
    QLabel* pending_ = nullptr;
    std::unique_ptr<InstallNotices> installNotices_;
    ClickLabel* lblStatus_ = nullptr;
    // What the last save did, for the status line and its list of files.
    std::optional<SwitchReport> lastSave_;
    SwitchListControls switchList_;
    // The set applied since the last save, which the status line tells of.
    std::optional<SetToApply> setApplied_;
    SetsMenu* sets_ = nullptr;
    SceneryOnDisk onDisk_{};
    // The flags as of the last save or the start: what has changed since waits for a save.
    AreaFlags savedFlags_{};
    // The flags as of the save before the last one, which Undo brings back.
    std::optional<AreaFlags> beforeLastSave_;
    QAction* undoSave_ = nullptr;
    CheckedFlags checkedFlags_{};
    // The picture files found unreadable so far, and the notice that tells of them.
    PictureNotice pictureNotice_;
};

}  // namespace quorvel::manager::app
