#pragma once
// A label or picture that reports mouse presses, releases and clicks (a left
// press and release on the label itself).

#include <QLabel>

namespace quorvel::manager::app {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void pressed();
    void released();
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quorvel::manager::app
