/*
 * Every press and release is accepted and reported, whatever the button; clicked also needs a
 * left-button release inside the label's rect.
 */
#include "manager/app/click_label.h"

#include <QMouseEvent>

namespace quorvel::manager::app {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace quorvel::manager::app
