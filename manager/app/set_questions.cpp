/*
 * Modal message boxes and the set-name prompt for the sets' menu and dialog, each run with exec so
 * the caller waits for the answer. AskSetName loops, reopening the prompt with the last text
 * typed. It stops when the trimmed name passes CheckSetName against sets reread from state, when
 * the user agrees to replace a taken name, or when the user cancels.
 */
#include "manager/app/set_questions.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "manager/core/scenery_sets.h"
#include "manager/core/set_texts.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

// Both texts are decoded as UTF-8, so German literals with umlauts come out right.
QString InLanguage(bool german, const char* english, const char* germanText) {
    return german ? QString::fromUtf8(germanText) : QString::fromUtf8(english);
}

bool AskAboutSets(QWidget& owner, const QString& question, bool german, const char* name) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvel Manager"), question,
                    QMessageBox::Yes | QMessageBox::No, &owner);
    box.setObjectName(QString::fromLatin1(name));
    box.button(QMessageBox::Yes)->setText(InLanguage(german, "&Yes", "&Ja"));
    box.button(QMessageBox::No)->setText(InLanguage(german, "&No", "&Nein"));
    // No is the default, so Enter declines and a replace or delete needs an explicit Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TellSetProblem(QWidget& owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorvel Manager"), text, QMessageBox::Ok,
                    &owner);
    box.setObjectName(QStringLiteral("SetProblem"));
    box.exec();
}

std::optional<std::string> AskSetName(QWidget& owner, const ManagerState& state, bool german,
                                      const QString& title, const QString& start,
                                      const std::optional<std::string>& renaming) {
    QString text = start;
    for (;;) {
        // Each pass opens a new dialog holding the previous text, so the user edits the name
        // rather than typing it again.
        QInputDialog dialog(&owner);
        dialog.setObjectName(QStringLiteral("SetNameDialog"));
        dialog.setWindowTitle(title);
        dialog.setLabelText(InLanguage(german, "Name of the set:", "Name des Sets:"));
        dialog.setOkButtonText(InLanguage(german, "OK", "OK"));
        dialog.setCancelButtonText(InLanguage(german, "Cancel", "Abbrechen"));
        dialog.setTextValue(text);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        text = dialog.textValue();
        const std::string name = TrimmedSetName(ToUtf8(text));
        // The sets are reread on every pass, so the check sees what state holds now.
        const auto problem = CheckSetName(name, ReadScenerySets(state), renaming);
        if (problem == SetNameProblem::None) {
            return name;
        }
        // A taken name for a new set asks to replace it. Yes returns the name; No reopens the
        // prompt without a warning.
        if (problem == SetNameProblem::Taken && !renaming &&
            AskAboutSets(owner,
                         InLanguage(german, "A set named \"%1\" exists. Replace it?",
                                    "Ein Set „%1“ gibt es schon. Ersetzen?")
                             .arg(ToQString(name)),
                         german, "SetReplaceQuestion")) {
            return name;
        }
        // Any other problem, or a taken name during a rename, is explained before the prompt
        // reopens.
        if (problem != SetNameProblem::Taken || renaming) {
            TellSetProblem(owner, ToQString(SetNameProblemText(problem, german)));
        }
    }
}

void TellSetsRefused(QWidget& owner, bool german) {
    TellSetProblem(
        owner,
        InLanguage(german, "config.ini could not be written: the sets stay as they were.",
                   "config.ini ließ sich nicht schreiben: die Sets bleiben, wie sie waren."));
}

}  // namespace quorvel::manager::app
