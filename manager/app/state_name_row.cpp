#include "manager/app/state_name_row.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quorvel::manager::app {

StateNameRow::StateNameRow(QWidget* parent, const QString& objectName, const QString& name)
    : QWidget(parent) {
    setObjectName(objectName);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// A click is a left press and release on the row, as on the map.
void StateNameRow::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void StateNameRow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit toggled();
    }
}

void StateNameRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        event->accept();
        emit toggled();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The row itself is see-through: the list's picture and the indicator show
// through it. Only the focus is drawn, in the style's highlight, so it shows
// on the white page in any theme.
void StateNameRow::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace quorvel::manager::app
