/*
 * Builds the clickable status line of the bottom bar and the file-list window behind it.
 * ShowSaveStatus and ShowSetApplied only rewrite the line's text and tooltip. ShowSwitchList
 * builds the window into the caller's SwitchListControls on its first call, then refills and
 * reshows it, so the caller must keep that struct between calls.
 */
#include "manager/app/save_status.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "manager/app/click_label.h"
#include "manager/app/window_layout.h"
#include "manager/core/disk_texts.h"
#include "manager/core/pending_changes.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// The dialog and its widgets are Qt children of owner and are deleted with it, so the returned
// pointers are valid only while owner lives.
SwitchListControls NewSwitchList(QWidget& owner) {
    SwitchListControls list;
    list.dialog = new QDialog(&owner);
    list.dialog->setObjectName(QStringLiteral("SwitchList"));
    list.dialog->resize(640, 360);
    // The areas the save switched, as the line before it named them.
    list.saved = new QLabel(list.dialog);
    list.saved->setObjectName(QStringLiteral("lblSwitchSaved"));
    list.saved->setWordWrap(true);
    list.files = new QPlainTextEdit(list.dialog);
    list.files->setObjectName(QStringLiteral("txtSwitchList"));
    list.files->setReadOnly(true);
    // Without wrapping, each line of the list stays whole, and long lines scroll sideways instead.
    list.files->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(list.dialog);
    layout->addWidget(list.saved);
    layout->addWidget(list.files);
    return list;
}

}  // namespace

ClickLabel* PlaceSaveStatus(QWidget& client) {
    auto* status = new ClickLabel(&client);
    status->setObjectName(QStringLiteral("lblStatus"));
    status->setGeometry(ToPixels(kLblStatus));
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setWordWrap(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    status->setFont(font);
    status->setCursor(Qt::PointingHandCursor);
    return status;
}

// The tooltip has three lines: the areas saved, the status text again, and a hint that a click
// opens the list.
void ShowSaveStatus(ClickLabel& status, const SwitchReport& report, bool german) {
    const QString text = ToQString(SaveStatusText(report, german));
    status.setText(text);
    status.setToolTip(ToQString(SavedText(SavedChanges(report), german)) + QStringLiteral("\n") +
                      text + QStringLiteral("\n") +
                      (german ? QStringLiteral("Klicken: Liste der Dateien")
                              : QStringLiteral("Click for the list of files")));
}

void ShowSetApplied(ClickLabel& status, const SetToApply& set, bool german) {
    const QString name = ToQString(german ? set.german : set.english);
    status.setText(german
                       ? QStringLiteral("Set „%1“ angewendet: Speichern "
                                        "schaltet die Dateien um.")
                             .arg(name)
                       : QStringLiteral("Set \"%1\" applied: Save switches the files.").arg(name));
    // Clears the tooltip ShowSaveStatus left, which described the save and not the set.
    status.setToolTip(QString());
}

void ShowSwitchList(QWidget& owner, SwitchListControls& list, const SwitchReport& report,
                    bool german) {
    // A null dialog marks a list not yet built, so only the first call's owner becomes the parent.
    if (list.dialog == nullptr) {
        list = NewSwitchList(owner);
    }
    list.dialog->setWindowTitle(
        german ? QStringLiteral("Quorvel Manager: Dateien der letzten Speicherung")
               : QStringLiteral("Quorvel Manager: files of the last save"));
    list.saved->setText(ToQString(SavedText(SavedChanges(report), german)));
    list.files->setPlainText(ToQString(SwitchListText(report, german)));
    list.dialog->show();
    // On later calls raise brings a window that is already open to the front.
    list.dialog->raise();
}

}  // namespace quorvel::manager::app
