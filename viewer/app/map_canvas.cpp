#include "viewer/app/map_canvas.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>

#include "qtshared/twips.h"
#include "viewer/app/picture_files.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

constexpr int kTileSize = 256;

quint64 TileKey(int column, int row) {
    return (static_cast<quint64>(row) << 32) | static_cast<quint32>(column);
}

// Calls visit(column, row, square) for every tile square of canvas that
// overlaps area.
template <typename Visit>
void ForEachSquare(const QRect& area, const QRect& canvas, Visit visit) {
    for (int row = area.top() / kTileSize; row <= area.bottom() / kTileSize; ++row) {
        for (int column = area.left() / kTileSize; column <= area.right() / kTileSize; ++column) {
            visit(column, row,
                  QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & canvas);
        }
    }
}

TwipRect InTwips(const QRect& area) {
    return {Twips(area.left()), Twips(area.top()), Twips(area.width()), Twips(area.height())};
}

// A name drawn with a rim of the map's paper colour, so it stays readable
// over markers, rivers and borders.
// The text is laid out once and drawn five times: laying it out is most of
// what a label costs.
void DrawLabel(QPainter& painter, const QRect& box, const QString& caption, const QColor& rim) {
    QStaticText text(caption);
    text.setTextFormat(Qt::PlainText);
    text.setTextWidth(box.width());
    text.prepare(painter.transform(), painter.font());
    const QPen ink = painter.pen();
    painter.setPen(rim);
    for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        painter.drawStaticText(box.topLeft() + offset, text);
    }
    painter.setPen(ink);
    painter.drawStaticText(box.topLeft(), text);
}

}  // namespace

MapCanvas::MapCanvas(ViewerState& state, const PictureFiles& files, PictureCache& pictures,
                     QWidget* parent)
    : QWidget(parent), state_(state), files_(files), pictures_(pictures) {
    setObjectName("Picture2");
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ShowMap();
}

void MapCanvas::ShowMap() {
    const CanvasState& canvas = state_.Picture2;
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
    }
}

void MapCanvas::MarkersChanged() {
    grid_.reset();
    markerPictures_.clear();
    tiles_.clear();
    update();
}

const MarkerGrid& MapCanvas::Grid() {
    if (!grid_) {
        const auto sizeOf = [this](const std::string& path) -> std::optional<TwipSize> {
            const DecodedPicture& picture = MarkerPicture(state_.MarkerPool.PictureId(path));
            if (picture.IsNull()) {
                return std::nullopt;
            }
            return TwipSize{Twips(picture.Size().width()), Twips(picture.Size().height())};
        };
        grid_ = std::make_unique<MarkerGrid>(
            state_.MarkerPool, sizeOf, TwipSize{state_.Picture2.Width, state_.Picture2.Height});
        // Every picture in use has been asked for now, the map's too.
        if (!mapFile_.isEmpty()) {
            pictures_.Get(mapFile_);
        }
        pictures_.DropUnused();
    }
    return *grid_;
}

const DecodedPicture& MapCanvas::MarkerPicture(std::uint32_t id) {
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
    const QRegion dirty = event->region() & rect();
    if (dirty.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(dirty);
    if (state_.MarkerPool.Count() == 0) {
        // The map alone is its own cache: tiles would only copy it twice.
        // The empty index is still built once per change, for what it does
        // besides: the pictures of other zoom steps are let go.
        Grid();
        PaintLayers(painter, dirty.boundingRect(), {});
        return;
    }
    PaintMissing(dirty);
    ForEachSquare(dirty.boundingRect(), rect(), [&](int column, int row, const QRect& square) {
        if (dirty.intersects(square)) {
            painter.drawImage(square.topLeft(), TileAt(column, row).image);
        }
    });
}

void MapCanvas::PaintMissing(const QRegion& region) {
    QRegion missing;
    ForEachSquare(region.boundingRect(), rect(), [&](int column, int row, const QRect& square) {
        const auto found = tiles_.constFind(TileKey(column, row));
        const QRegion wanted = region & square;
        missing += found == tiles_.cend() ? wanted : wanted - found->painted;
    });
    if (missing.isEmpty()) {
        return;
    }
    // One pass over the markers for the whole region, then into the tiles:
    // a marker or label across a tile's edge is drawn once, not per tile.
    const QRect bounds = missing.boundingRect();
    QImage fresh(bounds.size(), QImage::Format_RGB32);
    {
        QPainter painter(&fresh);
        painter.translate(-bounds.topLeft());
        painter.setClipRegion(missing);
        PaintLayers(painter, bounds, Grid().In(InTwips(bounds)));
    }
    ForEachSquare(bounds, rect(), [&](int column, int row, const QRect& square) {
        const QRegion part = missing & square;
        if (part.isEmpty()) {
            return;
        }
        Tile& tile = TileAt(column, row);
        QPainter painter(&tile.image);
        painter.setClipRegion(part.translated(-square.topLeft()));
        painter.drawImage(bounds.topLeft() - square.topLeft(), fresh);
        tile.painted += part;
    });
}

MapCanvas::Tile& MapCanvas::TileAt(int column, int row) {
    Tile& tile = tiles_[TileKey(column, row)];
    if (tile.image.isNull()) {
        const QRect square =
            QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & rect();
        tile.image = QImage(square.size(), QImage::Format_RGB32);
    }
    return tile;
}

void MapCanvas::PaintLayers(QPainter& painter, const QRect& area, const std::vector<int>& markers) {
    painter.fillRect(area, palette().color(QPalette::Base));
    map_.Draw(painter, QPoint(), area);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    for (const int n : markers) {
        const Marker& marker = state_.MarkerPool.At(n);
        if (marker.Visible && marker.Picture != 0) {
            const DecodedPicture& picture = MarkerPicture(marker.Picture);
            const QPoint at(Px(marker.Left), Px(marker.Top));
            if (QRect(at, picture.Size()).intersects(area)) {
                picture.Draw(painter, at, area);
            }
        }
    }
    // Names stand above every picture, obstacles included, so they can be read.
    for (const int n : markers) {
        const MarkerLabel& label = state_.MarkerPool.LabelOf(n);
        if (label.Visible && !label.Caption.empty()) {
            const QRect place =
                PxRect(label.Left, label.Top, kMarkerLabelSize.Width, kMarkerLabelSize.Height);
            if (place.intersects(area)) {
                DrawLabel(painter, place, QString::fromStdString(label.Caption),
                          palette().color(QPalette::Base));
            }
        }
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    PointerToGeo(state_, Twips(at.x()), Twips(at.y()));
}

int MapCanvas::MarkerAt(QPoint point) {
    return Grid().At(Twips(point.x()), Twips(point.y()));
}

QString MapCanvas::ToolTipAt(QPoint point) {
    const int n = MarkerAt(point);
    return n == 0 ? QString() : QString::fromStdString(state_.MarkerPool.At(n).ToolTip);
}

bool MapCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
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
