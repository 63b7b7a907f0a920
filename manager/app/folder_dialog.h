#pragma once
// The folder browser behind the add-on folder buttons, replaceable so tests
// can answer it.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel::manager::app {

// Asks the user for a folder in a dialog modal to owner with this title,
// opening at start (empty: the desktop), its labels and buttons in German when
// german; file-system folders only. Gives the folder's full path, nothing on
// cancel.
using FolderPicker = std::function<std::optional<QString>(QWidget& owner, const QString& title,
                                                          const QString& start, bool german)>;

// Qt's folder dialog, which speaks the window's language on every platform
// (the system's own dialogs speak the system's).
std::optional<QString> PickFolderNatively(QWidget& owner, const QString& title,
                                          const QString& start, bool german);

}  // namespace quorvel::manager::app
