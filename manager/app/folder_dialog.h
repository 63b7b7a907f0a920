#pragma once
// The folder browser behind the add-on folder buttons, replaceable so tests
// can answer it.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel::manager::app {

// Asks the user for a folder in a dialog modal to owner with this title;
// file-system folders only. Gives the folder's full path, nothing on cancel.
using FolderPicker = std::function<std::optional<QString>(QWidget& owner, const QString& title)>;

// The platform's own folder dialog where it has one.
std::optional<QString> PickFolderNatively(QWidget& owner, const QString& title);

}  // namespace quorvel::manager::app
