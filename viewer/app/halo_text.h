#pragma once
// Text on the map with a halo of the map's paper around its letters, so that
// it stays readable over markers, rivers, borders and rings: the city names
// and the range rings' labels alike.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace quorvel::viewer::app {

// The halo reaches this many pixels beyond the letters on every side.
inline constexpr int kHaloPixels = 1;

// Draws text on one line in the painter's font, its top left corner (that of
// its line, not of the halo) at topLeft: first in halo one pixel left, right,
// up and down of it, then in ink on top.
void DrawHaloText(QPainter& painter, QPointF topLeft, const QString& text, const QColor& ink,
                  const QColor& halo);

}  // namespace quorvel::viewer::app
