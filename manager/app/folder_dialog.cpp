#include "manager/app/folder_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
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
                        german ? QStringLiteral("Auswählen") : QStringLiteral("Choose"));
    dialog.setLabelText(QFileDialog::Reject,
                        german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

// Qt's dialog that asks check before it takes a folder.
class CheckedFolderDialog : public QFileDialog {
  public:
    CheckedFolderDialog(QWidget& owner, const QString& title, const QString& start, bool german,
                        const FolderCheck& check)
        : QFileDialog(&owner, title, start), german_(german), check_(check) {
        QApplication::instance()->installEventFilter(this);
    }

    // The name box's list of completions, open while a path is typed, takes
    // the next click anywhere to close itself: a click on one of the
    // dialog's buttons closes it and presses the button, so a typed path
    // is taken with one click.
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* popup = QApplication::activePopupWidget();
        if (event->type() == QEvent::MouseButtonPress && popup != nullptr) {
            const auto* press = static_cast<QMouseEvent*>(event);
            auto* button = qobject_cast<QAbstractButton*>(
                childAt(mapFromGlobal(press->globalPosition().toPoint())));
            if (press->button() == Qt::LeftButton && button != nullptr && button->isEnabled()) {
                popup->close();
                button->click();
                return true;
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }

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
