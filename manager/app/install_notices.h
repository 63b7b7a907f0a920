#pragma once
// The notices of an install the manager can't work in as it is, shown where
// the user looks before any click:
// - places it may not write to (config.ini, scenery folders), with the offer
//   to start again with administrator rights where the platform has one;
//   found at start, and added to by every write refused later;
// - a package scenery folder that is not set or missing, with the way to
//   set it.

#include <functional>

#include "manager/core/disk_state.h"
#include "manager/core/manager_state.h"
#include "manager/core/switch_report.h"
#include "manager/core/write_rights.h"
#include "settings/settings.h"

namespace quorvel::manager::app {

class NoticeArea;

class InstallNotices {
  public:
    // chooseProductFolder: the command of the folder notice; endProgram: what
    // ends this program once it runs again with administrator rights.
    InstallNotices(NoticeArea& area, std::function<void()> chooseProductFolder,
                   std::function<void()> endProgram);

    // Asks where the manager may not write, with the folders of state, and
    // tells of that and of the package's folder as disk found it. At start
    // and whenever a folder changed.
    void Check(const ManagerState& state, const SceneryOnDisk& disk);

    // A write of config.ini: one refused for want of rights is told at once.
    void AfterSettingsWrite(const ManagerState& state, const settings::WriteResult& result);

    // A save: the folders where it met "access denied" are told at once.
    void AfterSave(const ManagerState& state, const SwitchReport& report);

  private:
    void ShowUnwritable();

    NoticeArea& area_;
    std::function<void()> chooseProductFolder_;
    std::function<void()> endProgram_;
    Unwritable places_;
};

}  // namespace quorvel::manager::app
