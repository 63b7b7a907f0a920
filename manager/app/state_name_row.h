#pragma once
// One line of the state list beside the map: the state's name and its
// indicator. A click on it or Space while it has the focus switches the
// state as a click on its map picture does; the focus shows as a frame.

#include <QWidget>

namespace quorvel::manager::app {

class StateNameRow : public QWidget {
    Q_OBJECT
  public:
    // name: the state's own name, for the accessibility tools and the tooltip.
    StateNameRow(QWidget* parent, const QString& objectName, const QString& name);

  signals:
    void toggled();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace quorvel::manager::app
