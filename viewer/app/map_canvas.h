#pragma once
// Picture2, the map canvas: one widget that paints the map's layers through
// its painters (map_painters.h), one for each step of the stack, bottom
// first. What the kept painters paint (the map, the markers, the labels) is
// kept in tiles until the map or the markers change; the painters above them
// (the trail, the aircraft) paint over it at every paint. It paints only the
// part it is asked to repaint, shows the tooltip of the topmost marker
// picture under the pointer and feeds the pointer read-out.

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/app/decoded_picture.h"
#include "viewer/app/map_painter.h"
#include "viewer/app/picture_cache.h"
#include "viewer/core/layers/marker_grid.h"

namespace quorvel::viewer::app {

class PictureFiles;

class MapCanvas final : public QWidget, private MapPictures {
  public:
    // Pictures are decoded through pictures, which the window owns, so that
    // it can start its first map before the canvas exists.
    MapCanvas(ViewerState& state, const MovingMapState& moving, const PictureFiles& files,
              PictureCache& pictures, QWidget* parent);
    ~MapCanvas() override;

    // Takes the canvas picture, size and place from the state; a changed
    // picture is read from its file again.
    void ShowMap();
    // Moves the cities' labels of the rebuilt pool to readable places, as
    // they are measured in the canvas's font (city_labels.h).
    void ArrangeLabels();
    // The markers were rebuilt: the index is built again at the next paint,
    // with the marker pictures, each read again when its file changed.
    void MarkersChanged();
    // The aircraft, its trail or a painted layer's switch changed: each
    // painter above the kept ones paints again where it changed.
    void LiveLayersChanged();
    // The flight plan the route's painter shows (the window's, for its life).
    void ShowPlan(const PlanRoom* plan) { plan_ = plan; }

    // The number of the topmost marker at a point of the canvas (pixels); 0
    // when none.
    int MarkerAt(QPoint point);
    // The tooltip of the topmost marker whose picture shows at point,
    // whatever name lies over it; "" when none or a city's, which has none.
    QString ToolTipAt(QPoint point);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // A square of the canvas as last painted by the kept painters, and which
    // part of it is.
    struct Tile {
        QImage image;
        QRegion painted;
    };

    const DecodedPicture& Map() override { return map_; }
    // Read once per redraw, when the index asks for its size.
    const DecodedPicture& Marker(std::uint16_t id) override;

    MapScene Scene() const;
    const MarkerGrid& Grid();
    // Paints the parts of region not yet in the tiles, with one look-up of
    // the index for all of them.
    void PaintMissing(const QRegion& region);
    // The painters from first up to (not including) last, over area.
    void PaintSteps(QPainter& painter, const QRect& area, const std::vector<int>& markers,
                    std::size_t first, std::size_t last);
    Tile& TileAt(int column, int row);

    ViewerState& state_;
    const MovingMapState& moving_;
    const PlanRoom* plan_ = nullptr;
    const PictureFiles& files_;
    PictureCache& pictures_;
    std::vector<std::unique_ptr<MapPainter>> painters_;
    std::size_t kept_ = 0;  // the painters at the bottom whose paint the tiles keep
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
