#include "manager/app/folder_dialog.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace quorvel::manager::app {

std::optional<QString> PickFolderNatively(QWidget& owner, const QString& title) {
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString chosen =
        QFileDialog::getExistingDirectory(&owner, title, start, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace quorvel::manager::app
