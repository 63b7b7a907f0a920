#include "viewer/app/map_canvas.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "viewer/app/picture_files.h"
#include "viewer/app/twips.h"
#include "viewer/core/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {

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
    const QRect dirty = event->rect();
    QPainter painter(this);
    painter.fillRect(dirty, palette().color(QPalette::Base));
    if (!map_.isNull()) {
        painter.drawPixmap(dirty, map_, dirty);
    }
    const MarkerGrid& grid = Grid();
    const TwipRect area{Twips(dirty.left()), Twips(dirty.top()), Twips(dirty.width()),
                        Twips(dirty.height())};
    painter.setPen(palette().color(QPalette::WindowText));
    for (const int n : grid.In(area)) {
        const Marker& marker = state_.MarkerPool.At(n);
        if (marker.Visible && marker.Picture != 0) {
            const QPixmap& picture = MarkerPicture(marker.Picture);
            if (!picture.isNull()) {
                painter.drawPixmap(Px(marker.Left), Px(marker.Top), picture);
            }
        }
        const MarkerLabel& label = marker.Label;
        if (label.Visible && !label.Caption.empty()) {
            painter.drawText(PxRect(label.Left, label.Top, kLabelSize.Width, kLabelSize.Height),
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
