#pragma once
// The question the folder dialog asks before it takes a folder that holds
// none of the add-on's files: choose again, or take it anyway.

#include <QString>

class QMessageBox;
class QPushButton;
class QWidget;

namespace quorvel::manager::app {

struct WrongFolderWarning {
    QMessageBox* box;          // "WrongFolderWarning"
    QPushButton* chooseAgain;  // "cmdChooseAgain", the default
    QPushButton* useAnyway;    // "cmdUseAnyway"
};

// The warning over owner with text, its buttons in German when german.
WrongFolderWarning MakeWrongFolderWarning(QWidget& owner, const QString& text, bool german);

// Shows the warning and waits: whether the user takes the folder anyway.
bool UserTakesItAnyway(const WrongFolderWarning& warning);

}  // namespace quorvel::manager::app
