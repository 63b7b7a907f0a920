/*
 * Places and fills the bold line of waiting changes that covers the status line. ShowPendingLine
 * names fewer areas, one at a time, until the wrapped text fits the label, and keeps the full text
 * as the tooltip.
 */
#include "manager/app/pending_line.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include "manager/app/window_layout.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// Text wraps to the label's content width and fits when its bounding height is no taller than the
// content rectangle.
bool Fits(const QLabel& line, const QString& text) {
    const QRect room = line.contentsRect();
    return QFontMetrics(line.font())
               .boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text)
               .height() <= room.height();
}

}  // namespace

QLabel* PlacePendingLine(QWidget& client) {
    auto* line = new QLabel(&client);
    line->setObjectName(QStringLiteral("lblPending"));
    line->setGeometry(ToPixels(kLblStatus));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setWordWrap(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    line->setFont(font);
    // The bar's own grey, so the status line beneath doesn't show through.
    line->setAutoFillBackground(true);
    line->hide();
    return line;
}

void ShowPendingLine(QLabel& line, const std::vector<AreaChange>& changes, bool german) {
    if (changes.empty()) {
        line.hide();
        line.clear();
        line.setToolTip(QString());
        return;
    }
    const QString whole = ToQString(PendingText(changes, german));
    std::size_t named = changes.size();
    QString text = whole;
    // Example: if three changes overflow, PendingText is asked to name 2 areas, then 1, then 0. At
    // 0 the loop stops even if the text still overflows.
    while (named > 0 && !Fits(line, text)) {
        --named;
        text = ToQString(PendingText(changes, german, named));
    }
    line.setText(text);
    line.setToolTip(whole);
    line.show();
    // The line shares lblStatus's geometry, so raise keeps it on top of that label.
    line.raise();
}

}  // namespace quorvel::manager::app
