/*
 * Builds a modal warning with two buttons, "choose again" and "use anyway", and reports which one
 * the user picked. MakeWrongFolderWarning creates the box and UserTakesItAnyway shows it once and
 * then schedules its deletion.
 */
#include "manager/app/wrong_folder_warning.h"

#include <QMessageBox>
#include <QPushButton>

#include "manager/core/folder_chooser.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

WrongFolderWarning MakeWrongFolderWarning(QWidget& owner, const QString& text, bool german) {
    auto* box = new QMessageBox(QMessageBox::Warning, owner.windowTitle(), text,
                                QMessageBox::NoButton, &owner);
    box->setObjectName(QStringLiteral("WrongFolderWarning"));
    // The box must survive exec() so that clickedButton() can still be read afterwards. Deletion
    // is left to UserTakesItAnyway.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* again = box->addButton(ToQString(ChooseAgainCaption(german)), QMessageBox::RejectRole);
    again->setObjectName(QStringLiteral("cmdChooseAgain"));
    auto* anyway = box->addButton(ToQString(UseAnywayCaption(german)), QMessageBox::AcceptRole);
    anyway->setObjectName(QStringLiteral("cmdUseAnyway"));
    // Choose-again is both the default and the escape button, so Enter, Esc and closing the box
    // all count as not taking the folder.
    box->setDefaultButton(again);
    box->setEscapeButton(again);
    return {box, again, anyway};
}

bool UserTakesItAnyway(const WrongFolderWarning& warning) {
    warning.box->exec();
    // Any outcome other than a click on useAnyway yields false.
    const bool anyway = warning.box->clickedButton() == warning.useAnyway;
    // After events are processed the box and both button pointers are gone, so a warning can be
    // asked only once.
    warning.box->deleteLater();
    return anyway;
}

}  // namespace quorvel::manager::app
