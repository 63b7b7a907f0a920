/*
 * Builds the legend's two pictures from the piece paths the core names for the current layers and
 * language. Readable pieces are joined into a key stacked downward and a strip laid side by side.
 * Toggle flips shown_, both labels and the check mark. While the legend is shown, the language and
 * layer notices rebuild both pictures through Compose.
 */
#include "viewer/app/legend.h"

#include <QPainter>
#include <string>
#include <vector>

#include "viewer/app/window_layout.h"
#include "viewer/core/language.h"
#include "viewer/core/layers/legend.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

enum class Direction { Across, Down };

// The pieces that can be read, one after the other; a null pixmap when none
// can. A piece that can't be read leaves no gap.
QPixmap Joined(const PictureFiles& files, const std::vector<std::string>& paths,
               Direction direction) {
    // The size grows as pieces come in. Across, widths add and the height is the tallest, so
    // pieces of 20x10 then 30x15 give 50x15, with the second drawn at x 20. Down, heights add and
    // the width is the widest.
    std::vector<QPixmap> pieces;
    QSize size(0, 0);
    for (const std::string& path : paths) {
        QPixmap piece = files.Pixmap(path);
        if (piece.isNull()) {
            continue;
        }
        if (direction == Direction::Across) {
            size = QSize(size.width() + piece.width(), std::max(size.height(), piece.height()));
        } else {
            size = QSize(std::max(size.width(), piece.width()), size.height() + piece.height());
        }
        pieces.push_back(std::move(piece));
    }
    if (pieces.empty()) {
        return {};
    }
    QPixmap joined(size);
    // Transparent, so the space beside a smaller piece stays unpainted.
    joined.fill(Qt::transparent);
    QPainter painter(&joined);
    QPoint at;
    for (const QPixmap& piece : pieces) {
        painter.drawPixmap(at, piece);
        at += direction == Direction::Across ? QPoint(piece.width(), 0) : QPoint(0, piece.height());
    }
    return joined;
}

void Put(QLabel* picture, const QPixmap& pixmap) {
    picture->setPixmap(pixmap);
    picture->resize(pixmap.size());
}

}  // namespace

Legend::Legend(const ViewerState& state, const Controls& controls, QAction& item,
               const PictureFiles& pictures)
    : state_(state), controls_(controls), item_(item), pictures_(pictures) {}

void Legend::Toggle() {
    if (shown_ != 0) {
        shown_ = 0;
        controls_.Img_Legend->hide();
        controls_.Img_Legend2->hide();
        item_.setChecked(false);
        return;
    }
    shown_ = 1;
    Compose();
    // Only the strip is shown here; Compose decides whether the key label is visible.
    controls_.Img_Legend2->show();
    controls_.Img_Legend2->raise();
    item_.setChecked(true);
}

void Legend::LanguageChanged() {
    if (shown_ == 1) {
        Compose();
    }
}

void Legend::LayersChanged() {
    if (shown_ == 1) {
        Compose();
    }
}

// A data folder without the pieces shows what it has: the language's
// picture of all markers and the strip built into the window.
void Legend::Compose() {
    const viewer::Legend says = LegendFor(state_.LayerFlags, state_.Language, state_.ProgramFolder);
    const QPixmap strip = Joined(pictures_, says.MapEntries, Direction::Across);
    // A strip with no readable piece leaves the label with the picture it already had.
    if (!strip.isNull()) {
        Put(controls_.Img_Legend2, strip);
    }
    QPixmap key = Joined(pictures_, says.MarkerGroups, Direction::Down);
    // Falls back to the language's whole picture only when marker groups are wanted but none of
    // their pieces could be read.
    if (key.isNull() && !says.MarkerGroups.empty()) {
        key = pictures_.Pixmap(LegendPicturePath(state_.ProgramFolder, state_.Language));
    }
    if (!key.isNull()) {
        Put(controls_.Img_Legend, key);
    }
    KeepLegendInView(controls_);
    // The key shows only when some group is on and a picture was found, even right after Toggle.
    controls_.Img_Legend->setVisible(!says.MarkerGroups.empty() && !key.isNull());
    controls_.Img_Legend->raise();
}

}  // namespace quorvel::viewer::app
