#pragma once
// Picture2, the map canvas: one widget that paints the map picture and then
// the markers of the pool over it, later markers on top. It paints only the
// part it is asked to repaint, shows the tooltip of the topmost marker under
// the pointer and feeds the pointer read-out.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>

#include "viewer/core/marker_grid.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class PictureFiles;

class MapCanvas final : public QWidget {
  public:
    MapCanvas(ViewerState& state, const PictureFiles& files, QWidget* parent);

    // Takes the canvas picture, size and place from the state; a changed
    // picture is read from its file again.
    void ShowMap();
    // The markers were rebuilt: the index and the marker pictures of the last
    // redraw are dropped and built again at the next paint.
    void MarkersChanged();

    // The number of the topmost marker at a point of the canvas (pixels); 0
    // when none.
    int MarkerAt(QPoint point);
    // The tooltip of the topmost marker at point; "" when none or when the
    // topmost is a city's label, which has no tooltip.
    QString ToolTipAt(QPoint point);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    const MarkerGrid& Grid();
    const QPixmap& MarkerPicture(std::uint32_t id);
    // The map and the markers over it in area (canvas pixels).
    void PaintLayers(QPainter& painter, const QRect& area);
    const QImage& Tile(int column, int row);

    ViewerState& state_;
    const PictureFiles& files_;
    std::string shownPicture_;
    QPixmap map_;
    std::unique_ptr<MarkerGrid> grid_;
    QHash<std::uint32_t, QPixmap> markerPictures_;
    // Squares of the canvas as last painted, kept until the map or the markers
    // change: the aircraft moving, a tooltip or scrolling repaint from here.
    QHash<quint64, QImage> tiles_;
};

}  // namespace quorvel::viewer::app
