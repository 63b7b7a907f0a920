#pragma once
// The aircraft's trail drawn over the map and under the aircraft icon: a
// see-through widget over the whole canvas that the mouse passes through.

#include <QWidget>

namespace quorvel::viewer {
class Trail;
}

namespace quorvel::viewer::app {

class TrailLayer final : public QWidget {
  public:
    TrailLayer(const Trail& trail, QWidget* canvas);

    // The trail was cleared or the canvas took another zoom step.
    void TrailChanged();
    // A position was added: only the line's newest piece is painted again.
    void TrailGrew();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const Trail& trail_;
};

}  // namespace quorvel::viewer::app
