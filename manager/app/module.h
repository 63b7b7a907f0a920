#pragma once
// The window's routines over the manager's state. They find each control by
// its name in the catalogue, so they work on any window that holds them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "manager/core/manager_state.h"

class QWidget;

namespace quorvel::manager::app {

// Map picture and indicator of every area from its flag, as the next save
// follows it: only 1 shows the area as on, so a hand-edited 2 shows as off.
// A picture file that can't be read gives way to the built-in picture of the
// same state, so the map stays true; the files that couldn't be read are
// returned, each once.
std::vector<std::string> RefreshAreaPictures(const ManagerState& state, QWidget& window,
                                             std::string_view imagesFolder);

// The map picture (states only) and the indicator of one area, shown on or
// off, as RefreshAreaPictures shows them.
std::vector<std::string> ShowAreaPictures(QWidget& window, std::string_view imagesFolder,
                                          std::size_t area, bool on);

// The captions of the menu bar and the bottom bar for state.LanguageCode.
void ApplyCaptions(const ManagerState& state, QWidget& window);

// What the window shows of freshly loaded settings: each add-on's folder and
// the package's own in their text boxes, and the check mark of the stored language (the other mark
// is left as it is).
void ShowLoadedSettings(const ManagerState& state, QWidget& window);

// The picture of a state's map or an indicator for the area shown on or off.
std::string MapPictureFile(std::string_view imagesFolder, std::size_t area, bool on);
std::string IndicatorFile(std::string_view imagesFolder, bool on);

}  // namespace quorvel::manager::app
