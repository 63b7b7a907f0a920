#pragma once
// The folder browser behind the folder buttons of the add-on page,
// replaceable so tests can answer it.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel::manager::app {

// Looks at a folder the user is about to take: a warning to show before it is
// taken, or nothing when it is fine.
using FolderCheck = std::function<std::optional<QString>(const QString& folder)>;

// Asks the user for a folder in a dialog modal to owner with this title,
// opening at start (empty: the desktop), its labels and buttons in German when
// german; file-system folders only. A folder that check warns of is taken only
// when the user says so; else the dialog stays open to choose again. Gives the
// folder's full path, nothing on cancel.
using FolderPicker =
    std::function<std::optional<QString>(QWidget& owner, const QString& title, const QString& start,
                                         bool german, const FolderCheck& check)>;

// Qt's folder dialog, which speaks the window's language on every platform
// (the system's own dialogs speak the system's).
std::optional<QString> PickFolderNatively(QWidget& owner, const QString& title,
                                          const QString& start, bool german,
                                          const FolderCheck& check = {});

}  // namespace quorvel::manager::app
