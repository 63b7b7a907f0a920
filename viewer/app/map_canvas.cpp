/*
 * Paints the map canvas with two kinds of painter: those from the bottom up to kept_ go into
 * 256-pixel tiles that last across paints, and those above are painted straight onto the widget
 * each time. ShowMap and MarkersChanged drop the tiles, and MarkersChanged also drops the marker
 * index, which is built again on demand; LiveLayersChanged only asks the upper painters where they
 * changed. The map picture, the marker pictures and the index's sizes all come through the shared
 * picture cache. Pointer moves, marker look-ups and tooltips read the same index.
 */
#include "viewer/app/map_canvas.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "qtshared/picture_reader.h"
#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/map_painters.h"
#include "viewer/app/picture_files.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/labels/city_labels.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

constexpr int kTileSize = 256;

// The row goes in the high 32 bits and the column in the low 32, so each (column, row) pair gives
// its own hash key; the column passes through quint32 so its sign cannot spread into the row's
// bits.
quint64 TileKey(int column, int row) {
    return (static_cast<quint64>(row) << 32) | static_cast<quint32>(column);
}

// Calls visit(column, row, square) for every tile square of canvas that
// overlaps area.
template <typename Visit>
void ForEachSquare(const QRect& area, const QRect& canvas, Visit visit) {
    // Integer division turns pixel edges into tile numbers: an area from x=250 to x=260 covers
    // columns 0 and 1, since 250/256 is 0 and 260/256 is 1; squares are cut to the canvas, so the
    // last row and column can be smaller than 256.
    for (int row = area.top() / kTileSize; row <= area.bottom() / kTileSize; ++row) {
        for (int column = area.left() / kTileSize; column <= area.right() / kTileSize; ++column) {
            visit(column, row,
                  QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & canvas);
        }
    }
}

// Each field is turned into twips, because the marker index works in twips.
TwipRect InTwips(const QRect& area) {
    return {Twips(area.left()), Twips(area.top()), Twips(area.width()), Twips(area.height())};
}

}  // namespace

MapCanvas::MapCanvas(ViewerState& state, const MovingMapState& moving, const PictureFiles& files,
                     PictureCache& pictures, QWidget* parent)
    : QWidget(parent),
      state_(state),
      moving_(moving),
      files_(files),
      pictures_(pictures),
      painters_(MakeMapPainters()) {
    setObjectName("Picture2");
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Counts the leading painters that say Kept and stops at the first that doesn't, so a kept
    // painter placed above a live one is treated as live.
    while (kept_ < painters_.size() && painters_[kept_]->Kept()) {
        ++kept_;
    }
    ShowMap();
}

MapCanvas::~MapCanvas() = default;

void MapCanvas::ShowMap() {
    const CanvasState& canvas = state_.Picture2;
    // Only a changed picture name causes a reload: the name is resolved and decoded through the
    // cache, an empty name gives a null picture, and the tiles are dropped because they hold the
    // old map.
    if (canvas.Picture != shownPicture_) {
        shownPicture_ = canvas.Picture;
        mapFile_ = shownPicture_.empty() ? QString() : files_.Resolve(shownPicture_);
        map_ = mapFile_.isEmpty() ? DecodedPicture() : pictures_.Get(mapFile_);
        tiles_.clear();
        update();
    }
    const QRect place = PxRect(canvas.Left, canvas.Top, canvas.Width, canvas.Height);
    if (place != geometry()) {
        setGeometry(place);
        // What is fixed to the view moved on the canvas.
        LiveLayersChanged();
    }
}

// Labels are measured in the canvas's font on one line, their rim included,
// as the label painter draws them; the pictures' sizes come from their
// headers, so nothing needs decoding here.
void MapCanvas::ArrangeLabels() {
    const QFontMetrics metrics(font());
    // The box is the caption's advance and the line height, each plus the rim on both sides, so a
    // caption 40 pixels wide measures 40 + 2 × kLabelRim.
    const TextSizeOf textSize = [&metrics](const std::string& caption) {
        return TwipSize{Twips(metrics.horizontalAdvance(ToQString(caption)) + 2 * kLabelRim),
                        Twips(metrics.height() + 2 * kLabelRim)};
    };
    const PictureSizeOf pictureSize = [this](const std::string& path) -> std::optional<TwipSize> {
        const std::optional<QSize> size = qtshared::PictureSize(files_.Resolve(path));
        // A picture whose header cannot be read gives no size, and ArrangeCityLabels decides what
        // to do with it.
        if (!size) {
            return std::nullopt;
        }
        return TwipSize{Twips(size->width()), Twips(size->height())};
    };
    ArrangeCityLabels(state_, pictureSize, textSize);
}

void MapCanvas::MarkersChanged() {
    // The index, the per-id marker pictures and the tiles are all dropped, because the pool's ids
    // may now point at other files; each is built again lazily at the next paint.
    grid_.reset();
    markerPictures_.clear();
    tiles_.clear();
    update();
}

void MapCanvas::LiveLayersChanged() {
    const MapScene scene = Scene();
    QRegion changed;
    // Only the painters above kept_ are asked, and a ShownBox-style painter forgets its old place
    // when asked, so the union of old and new places returned here must be repainted.
    for (std::size_t step = kept_; step < painters_.size(); ++step) {
        changed += painters_[step]->Changed(scene);
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

MapScene MapCanvas::Scene() const {
    // The visible part is the parent's rectangle moved into canvas coordinates by -pos(), then cut
    // to the canvas: with the canvas at (-300, -200) in an 800x600 parent, the view is (300, 200,
    // 800, 600).
    const QRect view =
        parentWidget() == nullptr ? rect() : QRect(-pos(), parentWidget()->size()) & rect();
    return MapScene{state_, moving_, view, font(), plan_};
}

const MarkerGrid& MapCanvas::Grid() {
    if (!grid_) {
        // Each marker's size comes from decoding its picture through Marker, which fills
        // markerPictures_ as the index is built.
        const auto sizeOf = [this](const std::string& path) -> std::optional<TwipSize> {
            const DecodedPicture& picture = Marker(state_.MarkerPool.PictureId(path));
            if (picture.IsNull()) {
                return std::nullopt;
            }
            return TwipSize{Twips(picture.Size().width()), Twips(picture.Size().height())};
        };
        grid_ = std::make_unique<MarkerGrid>(state_.MarkerPool, sizeOf, CanvasSize(state_));
        // Every picture in use has been asked for now, the map's too.
        if (!mapFile_.isEmpty()) {
            pictures_.Get(mapFile_);
        }
        // The map is asked for just before this, so it counts among the pictures in use when the
        // rest are let go.
        pictures_.DropUnused();
    }
    return *grid_;
}

const DecodedPicture& MapCanvas::Marker(std::uint16_t id) {
    // The vector grows to id + 1 on demand, and its slots stay empty until first asked. An empty
    // path stores a null picture, so that id is not looked up again.
    if (id >= markerPictures_.size()) {
        markerPictures_.resize(id + 1);
    }
    std::optional<DecodedPicture>& picture = markerPictures_[id];
    if (!picture) {
        const std::string& path = state_.MarkerPool.PicturePath(id);
        picture = path.empty() ? DecodedPicture() : pictures_.Get(files_.Resolve(path));
    }
    return *picture;
}

void MapCanvas::paintEvent(QPaintEvent* event) {
    // The dirty region is cut to the widget, and an empty result skips the paint entirely.
    const QRegion dirty = event->region() & rect();
    if (dirty.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(dirty);
    const QRect area = dirty.boundingRect();
    if (state_.MarkerPool.Count() == 0) {
        // The map alone is its own cache: tiles would only copy it twice.
        // The empty index is still built once per change, for what it does
        // besides: the pictures of other zoom steps are let go.
        Grid();
        // The kept painters get an empty marker list here, because the pool has no markers.
        PaintSteps(painter, area, {}, 0, kept_);
    } else {
        // Tiles are completed first, so each tile drawn below already holds the kept painters'
        // paint for its dirty part.
        PaintMissing(dirty);
        ForEachSquare(area, rect(), [&](int column, int row, const QRect& square) {
            // The bounding box can cover squares that a region made of several rectangles leaves
            // out; those squares are skipped.
            if (dirty.intersects(square)) {
                painter.drawImage(square.topLeft(), TileAt(column, row).image);
            }
        });
    }
    // The live painters paint over the tiles, or over the map, at every paint, each within the
    // clip.
    PaintSteps(painter, area, {}, kept_, painters_.size());
}

void MapCanvas::PaintMissing(const QRegion& region) {
    QRegion missing;
    ForEachSquare(region.boundingRect(), rect(), [&](int column, int row, const QRect& square) {
        const auto found = tiles_.constFind(TileKey(column, row));
        const QRegion wanted = region & square;
        // For each square, the part that is asked for but not yet in the tile's painted region is
        // missing; a square that has no tile yet misses the whole part asked for.
        missing += found == tiles_.cend() ? wanted : wanted - found->painted;
    });
    if (missing.isEmpty()) {
        return;
    }
    // One pass over the markers for the whole region, then into the tiles:
    // a marker or label across a tile's edge is drawn once, not per tile.
    const QRect bounds = missing.boundingRect();
    // fresh has the size of the missing area's bounding box, and the translation lets the painters
    // draw in canvas coordinates.
    QImage fresh(bounds.size(), QImage::Format_RGB32);
    {
        QPainter painter(&fresh);
        painter.translate(-bounds.topLeft());
        painter.setClipRegion(missing);
        PaintSteps(painter, bounds, Grid().In(InTwips(bounds)), 0, kept_);
    }
    ForEachSquare(bounds, rect(), [&](int column, int row, const QRect& square) {
        const QRegion part = missing & square;
        if (part.isEmpty()) {
            return;
        }
        // Copies fresh into the tile at the offset between their origins, clipped to this square's
        // missing part in tile coordinates: with bounds at (200, 0) and the square at (256, 0),
        // fresh is drawn at (-56, 0). The part is then added to painted, so it is not drawn again.
        Tile& tile = TileAt(column, row);
        QPainter painter(&tile.image);
        painter.setClipRegion(part.translated(-square.topLeft()));
        painter.drawImage(bounds.topLeft() - square.topLeft(), fresh);
        tile.painted += part;
    });
}

MapCanvas::Tile& MapCanvas::TileAt(int column, int row) {
    Tile& tile = tiles_[TileKey(column, row)];
    // A tile's image is made at first use, sized to its square cut to the canvas, and is left
    // unfilled; paintEvent runs PaintMissing before drawing any tile.
    if (tile.image.isNull()) {
        const QRect square =
            QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & rect();
        tile.image = QImage(square.size(), QImage::Format_RGB32);
    }
    return tile;
}

void MapCanvas::PaintSteps(QPainter& painter, const QRect& area, const std::vector<int>& markers,
                           std::size_t first, std::size_t last) {
    // An empty range returns before building a scene or a context.
    if (first == last) {
        return;
    }
    painter.setFont(font());
    const MapScene scene = Scene();
    const PaintContext context{painter,
                               area,
                               scene,
                               *this,
                               markers,
                               palette().color(QPalette::Base),
                               palette().color(QPalette::WindowText)};
    for (std::size_t step = first; step < last; ++step) {
        painters_[step]->Paint(context);
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Every move feeds the pointer read-out in the state, converted to twips.
    PointerToGeo(state_, Twips(at.x()), Twips(at.y()));
}

int MapCanvas::MarkerAt(QPoint point) {
    return Grid().At(Twips(point.x()), Twips(point.y()));
}

QString MapCanvas::ToolTipAt(QPoint point) {
    const int n = Grid().PictureAt(Twips(point.x()), Twips(point.y()));
    // PictureAt gives 0 when no marker picture lies at the point; the tooltip comes from the
    // marker with that number.
    return n == 0 ? QString() : ToQString(state_.MarkerPool.At(n).ToolTip);
}

bool MapCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        // An empty text hides any tip already shown; returning true marks the event as handled
        // even though it was ignored.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace quorvel::viewer::app
