#include "manager/app/folder_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "manager/app/wrong_folder_warning.h"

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

// Qt's dialog that asks check before it takes a folder.
class CheckedFolderDialog : public QFileDialog {
  public:
    CheckedFolderDialog(QWidget& owner, const QString& title, const QString& start, bool german,
                        const FolderCheck& check)
        : QFileDialog(&owner, title, start), german_(german), check_(check) {}

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (check_ && chosen.size() == 1 && QFileInfo(chosen.constFirst()).isDir()) {
            const std::optional<QString> warning = check_(chosen.constFirst());
            if (warning && !UserTakesItAnyway(MakeWrongFolderWarning(*this, *warning, german_))) {
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    bool german_;
    const FolderCheck& check_;
};

}  // namespace

std::optional<QString> PickFolderNatively(QWidget& owner, const QString& title,
                                          const QString& start, bool german,
                                          const FolderCheck& check) {
    // A folder that is gone would leave the dialog wherever it last was.
    const QString opensAt = QFileInfo(start).isDir()
                                ? start
                                : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    CheckedFolderDialog dialog(owner, title, opensAt, german, check);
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
