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

QDialog* NewSwitchList(QWidget& owner) {
    auto* list = new QDialog(&owner);
    list->setObjectName(QStringLiteral("SwitchList"));
    list->resize(640, 360);
    // The areas the save switched, as the line before it named them.
    auto* saved = new QLabel(list);
    saved->setObjectName(QStringLiteral("lblSwitchSaved"));
    saved->setWordWrap(true);
    auto* text = new QPlainTextEdit(list);
    text->setObjectName(QStringLiteral("txtSwitchList"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(list);
    layout->addWidget(saved);
    layout->addWidget(text);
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

void ShowSaveStatus(ClickLabel& status, const SwitchReport& report, bool german) {
    const QString text = ToQString(SaveStatusText(report, german));
    status.setText(text);
    status.setToolTip(ToQString(SavedText(SavedChanges(report), german)) + QStringLiteral("\n") +
                      text + QStringLiteral("\n") +
                      (german ? QStringLiteral("Klicken: Liste der Dateien")
                              : QStringLiteral("Click for the list of files")));
}

void ShowSwitchList(QWidget& owner, const SwitchReport& report, bool german) {
    auto* list = owner.findChild<QDialog*>(QStringLiteral("SwitchList"));
    if (list == nullptr) {
        list = NewSwitchList(owner);
    }
    list->setWindowTitle(german ? QStringLiteral("Quorvel Manager: Dateien der letzten Speicherung")
                                : QStringLiteral("Quorvel Manager: files of the last save"));
    list->findChild<QLabel*>()->setText(ToQString(SavedText(SavedChanges(report), german)));
    list->findChild<QPlainTextEdit*>()->setPlainText(ToQString(SwitchListText(report, german)));
    list->show();
    list->raise();
}

}  // namespace quorvel::manager::app
