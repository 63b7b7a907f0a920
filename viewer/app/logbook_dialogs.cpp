/*
 * Fills each LogbookDialogs callback with a Qt modal dialog titled kProgramTitle, for the logbook
 * window to ask and tell through.
 */
#include "viewer/app/logbook_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "viewer/app/viewer_environment.h"

namespace quorvel::viewer::app {

LogbookDialogs ProgramLogbookDialogs() {
    LogbookDialogs dialogs;
    dialogs.Ask = [](QWidget* parent, const QString& question) {
        // Only the Yes button counts as yes; any other answer gives false.
        return QMessageBox::question(parent, kProgramTitle, question) == QMessageBox::Yes;
    };
    dialogs.AskName = [](QWidget* parent, const QString& label,
                         const QString& current) -> std::optional<QString> {
        bool ok = false;
        const QString name =
            QInputDialog::getText(parent, kProgramTitle, label, QLineEdit::Normal, current, &ok);
        // Cancelling gives nothing, while an accepted empty text is still returned as a name.
        return ok ? std::optional(name) : std::nullopt;
    };
    dialogs.SaveFile = [](QWidget* parent, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, kProgramTitle, suggested, filter);
    };
    dialogs.Tell = [](QWidget* parent, const QString& text) {
        // A warning box that returns once the user closes it.
        QMessageBox::warning(parent, kProgramTitle, text);
    };
    return dialogs;
}

}  // namespace quorvel::viewer::app
