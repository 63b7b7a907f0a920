#pragma once
// The notices of what the window reads and applies, beside those of the
// install (install_notices.h): picture files of Images that can't be read,
// config.ini missing, unreadable or without a switch, and the folders a set
// just applied can't switch for want of them.

#include <functional>
#include <string>
#include <vector>

#include "manager/app/set_to_apply.h"
#include "manager/core/manager_state.h"

namespace quorvel::manager::app {

class NoticeArea;

// The pictures found unreadable so far, told once in one notice
// (noticeImages) that grows with every picture.
class PictureNotice {
  public:
    // Adds the files not told yet and words the notice anew in notices;
    // nothing while no picture was found unreadable. imagesFolder: the folder
    // the pictures are read from.
    void Tell(const std::vector<std::string>& files, const std::string& imagesFolder,
              NoticeArea& notices);

  private:
    std::vector<std::string> unread_;
};

// A config.ini missing or without a switch (a warning) or unreadable (an
// error) is told (noticeConfig); a sound one is not.
void TellConfigTrouble(const ManagerState& state, NoticeArea& notices);

// The areas of set that have no folder to switch (noticeSetFolders), with
// showAddons as the way to set them when an add-on is among them; withdrawn
// when every folder is there.
void TellSetFolders(const ManagerState& state, const SetToApply& set, NoticeArea& notices,
                    const std::function<void()>& showAddons);

}  // namespace quorvel::manager::app
