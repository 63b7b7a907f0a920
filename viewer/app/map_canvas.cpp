#include "viewer/app/map_canvas.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "twips/twips.h"
#include "viewer/app/picture_files.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

constexpr int kTileSize = 256;

}  // namespace

MapCanvas::MapCanvas(ViewerState& state, const PictureFiles& files, QWidget* parent)
    : QWidget(parent), state_(state), files_(files) {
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
        map_ = shownPicture_.empty() ? QPixmap() : files_.Pixmap(shownPicture_);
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
            const QPixmap& picture = MarkerPicture(state_.MarkerPool.PictureId(path));
            if (picture.isNull()) {
                return std::nullopt;
            }
            return TwipSize{Twips(picture.width()), Twips(picture.height())};
        };
        grid_ = std::make_unique<MarkerGrid>(
            state_.MarkerPool, sizeOf, TwipSize{state_.Picture2.Width, state_.Picture2.Height});
    }
    return *grid_;
}

// Marker pictures are read from their files once per redraw, not once per
// marker: a layer of thousands of markers uses a handful of pictures.
const QPixmap& MapCanvas::MarkerPicture(std::uint32_t id) {
    auto found = markerPictures_.find(id);
    if (found == markerPictures_.end()) {
        const std::string& path = state_.MarkerPool.PicturePath(id);
        found = markerPictures_.insert(id, path.empty() ? QPixmap() : files_.Pixmap(path));
    }
    return *found;
}

void MapCanvas::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect() & rect();
    QPainter painter(this);
    const int firstColumn = dirty.left() / kTileSize;
    const int lastColumn = dirty.right() / kTileSize;
    for (int row = dirty.top() / kTileSize, lastRow = dirty.bottom() / kTileSize; row <= lastRow;
         ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect square =
                QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & rect();
            const QRect part = square & dirty;
            painter.drawImage(part, Tile(column, row), part.translated(-square.topLeft()));
        }
    }
}

const QImage& MapCanvas::Tile(int column, int row) {
    const quint64 key = (static_cast<quint64>(row) << 32) | static_cast<quint32>(column);
    auto found = tiles_.find(key);
    if (found == tiles_.end()) {
        const QRect square =
            QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & rect();
        QImage tile(square.size(), QImage::Format_RGB32);
        QPainter painter(&tile);
        painter.translate(-square.topLeft());
        PaintLayers(painter, square);
        found = tiles_.insert(key, tile);
    }
    return *found;
}

void MapCanvas::PaintLayers(QPainter& painter, const QRect& area) {
    painter.fillRect(area, palette().color(QPalette::Base));
    if (!map_.isNull()) {
        painter.drawPixmap(area, map_, area);
    }
    const MarkerGrid& grid = Grid();
    const TwipRect twips{Twips(area.left()), Twips(area.top()), Twips(area.width()),
                         Twips(area.height())};
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    for (const int n : grid.In(twips)) {
        const Marker& marker = state_.MarkerPool.At(n);
        if (marker.Visible && marker.Picture != 0) {
            const QPixmap& picture = MarkerPicture(marker.Picture);
            if (!picture.isNull()) {
                painter.drawPixmap(Px(marker.Left), Px(marker.Top), picture);
            }
        }
        const MarkerLabel& label = marker.Label;
        if (label.Visible && !label.Caption.empty()) {
            painter.drawText(
                PxRect(label.Left, label.Top, kMarkerLabelSize.Width, kMarkerLabelSize.Height),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                QString::fromStdString(label.Caption));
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
