#pragma once
// Picture2, the map canvas: one widget that paints the map picture and then
// the markers of the pool over it, later markers on top. It paints only the
// part it is asked to repaint, shows the tooltip of the topmost marker under
// the pointer and feeds the pointer read-out.

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/app/decoded_picture.h"
#include "viewer/app/picture_cache.h"
#include "viewer/core/marker_grid.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class PictureFiles;

class MapCanvas final : public QWidget {
  public:
    // Pictures are decoded through pictures, which the window owns, so that
    // it can start its first map before the canvas exists.
    MapCanvas(ViewerState& state, const PictureFiles& files, PictureCache& pictures,
              QWidget* parent);

    // Takes the canvas picture, size and place from the state; a changed
    // picture is read from its file again.
    void ShowMap();
    // The markers were rebuilt: the index is built again at the next paint,
    // with the marker pictures, each read again when its file changed.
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
    // A square of the canvas as last painted, and which part of it is.
    struct Tile {
        QImage image;
        QRegion painted;
    };

    const MarkerGrid& Grid();
    // Read once per redraw, when the index asks for its size.
    const DecodedPicture& MarkerPicture(std::uint32_t id);
    // Paints the parts of region not yet in the tiles, with one look-up of
    // the index for all of them.
    void PaintMissing(const QRegion& region);
    // The map and the markers over it in area (canvas pixels).
    void PaintLayers(QPainter& painter, const QRect& area, const std::vector<int>& markers);
    Tile& TileAt(int column, int row);

    ViewerState& state_;
    const PictureFiles& files_;
    PictureCache& pictures_;
    std::string shownPicture_;
    QString mapFile_;
    DecodedPicture map_;
    std::unique_ptr<MarkerGrid> grid_;
    std::vector<std::optional<DecodedPicture>> markerPictures_;  // by picture id
    // Kept until the map or the markers change: the aircraft moving, a tooltip
    // or scrolling repaint from here. Only with markers: the map alone is
    // painted from its decoded picture.
    QHash<quint64, Tile> tiles_;
};

}  // namespace quorvel::viewer::app
