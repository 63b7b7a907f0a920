#pragma once
// The row of the package's own scenery folder on the add-on page (Frame2),
// below the six add-ons: its name (lblQuorvel), a text box with the folder
// (txtQuorvel) and the button of its chooser (cmdQuorvel). Unlike an
// add-on's, the folder is stored as chosen: the package's scenery files lie
// in it, with no "Scenery" folder to add. ShowLoadedSettings
// (window_controls.h) fills its text box.

class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvel::manager::app {

struct ProductFolderRow {
    QLineEdit* folder;     // txtQuorvel
    QPushButton* chooser;  // cmdQuorvel
};

// Places the row on the add-on page.
ProductFolderRow PlaceProductFolderRow(QWidget& addonPage);

}  // namespace quorvel::manager::app
