#include "viewer/app/halo_text.h"

#include <QStaticText>

namespace quorvel::viewer::app {

// The text is laid out once and drawn five times: laying it out is most of
// what a city's name costs.
void DrawHaloText(QPainter& painter, QPointF topLeft, const QString& text, const QColor& ink,
                  const QColor& halo) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(painter.transform(), painter.font());
    painter.setPen(halo);
    for (const QPointF offset : {QPointF(-kHaloPixels, 0), QPointF(kHaloPixels, 0),
                                 QPointF(0, -kHaloPixels), QPointF(0, kHaloPixels)}) {
        painter.drawStaticText(topLeft + offset, laidOut);
    }
    painter.setPen(ink);
    painter.drawStaticText(topLeft, laidOut);
}

}  // namespace quorvel::viewer::app
