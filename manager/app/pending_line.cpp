#include "manager/app/pending_line.h"

#include <QLabel>

#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

QLabel* NewPendingLine(QWidget& parent, int width) {
    auto* line = new QLabel(&parent);
    line->setObjectName(QStringLiteral("lblPending"));
    line->setFixedWidth(width);
    line->setWordWrap(true);
    line->setMargin(4);
    // Light, as the notices' ground, so the black text reads well.
    line->setStyleSheet(
        QStringLiteral("QLabel#lblPending { background: #EEF6E8; border: 1px solid #8DB877; }"));
    line->hide();
    return line;
}

void ShowPendingLine(QLabel& line, const std::vector<AreaChange>& changes, bool german) {
    if (changes.empty()) {
        line.hide();
        line.clear();
        return;
    }
    line.setText(ToQString(PendingText(changes, german)));
    line.show();
}

}  // namespace quorvel::manager::app
