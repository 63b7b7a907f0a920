#include "manager/app/folder_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel::manager::app {

namespace {

// Qt's own dialog, so that its labels and buttons follow the window's
// language rather than the system's.
void Word(QFileDialog& dialog, bool german) {
    dialog.setLabelText(QFileDialog::LookIn,
                        german ? QStringLiteral("Suchen in:") : QStringLiteral("Look in:"));
    dialog.setLabelText(QFileDialog::FileName,
                        german ? QStringLiteral("Ordner:") : QStringLiteral("Folder:"));
    dialog.setLabelText(QFileDialog::FileType,
                        german ? QStringLiteral("Dateityp:") : QStringLiteral("Files of type:"));
    dialog.setLabelText(QFileDialog::Accept,
                        german ? QStringLiteral("Ausw\u00e4hlen") : QStringLiteral("Choose"));
    dialog.setLabelText(QFileDialog::Reject,
                        german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

}  // namespace

std::optional<QString> PickFolderNatively(QWidget& owner, const QString& title,
                                          const QString& start, bool german) {
    // A folder that is gone would leave the dialog wherever it last was.
    const QString opensAt = QFileInfo(start).isDir()
                                ? start
                                : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QFileDialog dialog(&owner, title, opensAt);
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    Word(dialog, german);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace quorvel::manager::app
