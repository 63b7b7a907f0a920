#pragma once
// The window's controls that show the manager's state, kept by type as the
// pages and menus build them, so that the routines over the state reach them
// without looking them up. Every control keeps its objectName (among them
// those of area_controls.h and captions.h), by which tests and scripts find
// it.

#include <array>

#include "manager/app/captioned_controls.h"
#include "manager/core/catalogue.h"
#include "manager/core/manager_state.h"

class QAction;
class QLabel;
class QLineEdit;

namespace quorvel::manager::app {

// One area's controls; those an area has not are null.
struct AreaWidgets {
    QLabel* map = nullptr;  // states: the clickable map picture
    QLabel* indicator = nullptr;
    QLabel* diskMark = nullptr;   // disk_marks.h
    QLineEdit* folder = nullptr;  // add-ons: the folder text box
};

// By catalogue row.
using AreaWidgetTable = std::array<AreaWidgets, kAreaCount>;

struct WindowControls {
    AreaWidgetTable areas{};
    QLineEdit* productFolder = nullptr;  // txtQuorvel (product_folder_row.h)
    QAction* langDe = nullptr;           // mnu_Lang_de
    QAction* langEn = nullptr;           // mnu_Lang_en
    CaptionedControls captions;
};

// What the window shows of freshly loaded settings: each add-on's folder and
// the package's own in their text boxes, and the check mark of the stored
// language (the other mark is left as it is).
void ShowLoadedSettings(const ManagerState& state, const WindowControls& controls);

}  // namespace quorvel::manager::app
