/*
 * Each control is kept at the index of the kCaptions row whose control name equals its objectName,
 * so Apply can walk the table once and caption whatever was kept. All three Add overloads and
 * NewItem pass through Keep.
 */
#include "manager/app/captioned_controls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

void CaptionedControls::Add(QMenu& menu) {
    Keep(menu.objectName(), &menu);
}

void CaptionedControls::Add(QAction& item) {
    Keep(item.objectName(), &item);
}

void CaptionedControls::Add(QLabel& label) {
    Keep(label.objectName(), &label);
}

QAction* CaptionedControls::NewItem(QMenu& menu, const char* name) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    Add(*item);
    return item;
}

// Linear search over the table: the first row with a matching name takes control, overwriting any
// earlier one. A name with no row is dropped without notice.
void CaptionedControls::Keep(const QString& name, Control control) {
    for (std::size_t row = 0; row < kCaptions.size(); ++row) {
        if (ToQString(kCaptions[row].control) == name) {
            controls_[row] = control;
            return;
        }
    }
}

// Rows never filled stay std::monostate and are skipped. A menu gets its title and an action or
// label gets its text. For example, german true on the lblSave row sets that label to "Speichern".
void CaptionedControls::Apply(bool german) const {
    for (std::size_t row = 0; row < kCaptions.size(); ++row) {
        const QString text = ToQString(CaptionFor(kCaptions[row], german));
        if (auto* const* menu = std::get_if<QMenu*>(&controls_[row])) {
            (*menu)->setTitle(text);
        } else if (auto* const* item = std::get_if<QAction*>(&controls_[row])) {
            (*item)->setText(text);
        } else if (auto* const* label = std::get_if<QLabel*>(&controls_[row])) {
            (*label)->setText(text);
        }
    }
}

}  // namespace quorvel::manager::app
