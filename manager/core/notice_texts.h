#pragma once
// The window's notices about the install, shown where the user looks before
// any click: places the manager may not write to, and a package scenery
// folder that is not set or missing. Each in German when german, else in
// English; UTF-8.

#include <string>

#include "manager/core/disk_state.h"
#include "manager/core/write_rights.h"

namespace quorvel::manager {

// That the manager may not write where it must: a line for config.ini and
// one naming the scenery folders, each with what is lost there. Empty when
// places holds none.
std::string UnwritableNoticeText(const Unwritable& places, bool german);

// The offer to start the manager again with administrator rights.
std::string RestartElevatedCaption(bool german);

enum class ProductFolderProblem { None, NotSet, Missing };

// What the look at the disk found of the package's own folder (the states'
// folder).
ProductFolderProblem ProductFolderProblemOf(const SceneryOnDisk& disk);

// That no state can be switched, why, and where the folder is set. Empty
// for ProductFolderProblem::None. productFolder as LoadSettings made it.
std::string ProductFolderNoticeText(ProductFolderProblem problem, const std::string& productFolder,
                                    bool german);

// The way to set it from the notice: the folder chooser of its row.
std::string ChooseProductFolderCaption(bool german);

}  // namespace quorvel::manager
