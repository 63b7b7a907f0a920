#include "manager/app/folder_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel::manager::app {

std::optional<QString> PickFolderNatively(QWidget& owner, const QString& title,
                                          const QString& start) {
    // A folder that is gone would leave the dialog wherever it last was.
    const QString opensAt = QFileInfo(start).isDir()
                                ? start
                                : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString chosen =
        QFileDialog::getExistingDirectory(&owner, title, opensAt, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace quorvel::manager::app
