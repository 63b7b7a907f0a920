#pragma once
// The row of the package's own scenery folder on the add-on page (Frame2),
// below the six add-ons: its name (lblQuorvel), a text box with the folder
// (txtQuorvel) and the button of its chooser (cmdQuorvel). Unlike an
// add-on's, the folder is stored as chosen: the package's scenery files lie
// in it, with no "Scenery" folder to add. ShowLoadedSettings (module.h)
// fills its text box.

class QPushButton;
class QWidget;

namespace quorvel::manager::app {

// Places the row on the add-on page; gives its chooser button.
QPushButton* PlaceProductFolderRow(QWidget& addonPage);

}  // namespace quorvel::manager::app
