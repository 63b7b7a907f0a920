/*
 * Builds the state map page. It creates one picture per state in the order of their stack, then
 * the picture of names, one indicator per state, and a focusable row over each name. The page
 * routes map clicks itself. RefreshOutlines reads each picture's current geometry and opaque mask
 * into outlines, and the small states' pads, and StateAt looks a point up in them. A left press
 * remembers the state under it, and the release emits stateClicked only if it lands on the same
 * state. The rows emit stateClicked through their own toggled signal.
 */
#include "manager/app/state_map_page.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <numeric>
#include <utility>

#include "manager/app/area_controls.h"
#include "manager/app/opaque_mask.h"
#include "manager/app/page_frame.h"
#include "manager/app/picture.h"
#include "manager/app/state_name_row.h"
#include "manager/app/window_layout.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// The label is parented to the page, so the page owns it; PlacePicture gets its name, its place in
// pixels and the built-in resource path.
QLabel* NewPicture(QWidget* parent, std::string_view name, const QRect& place,
                   const QString& builtIn) {
    auto* picture = new QLabel(parent);
    PlacePicture(*picture, name, place, builtIn);
    return picture;
}

// Truncates the twips of a pixel count to a whole number, so outlines and points are compared in
// the same whole units.
int WholeTwips(int pixels) {
    return static_cast<int>(Twips(pixels));
}

}  // namespace

StateMapPage::StateMapPage(QWidget* parent, AreaWidgetTable& areas) : QFrame(parent) {
    MakePage(*this, "Frame1");

    // Lowest in the stack first, so that each picture lies over those below it.
    std::array<std::size_t, kStateCount> bottomUp{};
    std::iota(bottomUp.begin(), bottomUp.end(), std::size_t{0});
    // Sorts by stack value, largest first. For example, stacks 3, 1 and 2 for areas 0, 1 and 2
    // give the order 0, 2, 1, so area 1 is created last and, as the latest sibling, is drawn over
    // the others.
    std::sort(bottomUp.begin(), bottomUp.end(), [](std::size_t a, std::size_t b) {
        return kStatePlaces[a].stack > kStatePlaces[b].stack;
    });
    for (const std::size_t area : bottomUp) {
        maps_[area] = NewPicture(
            this, kAreaControls[area].mapImage, ToPixels(kStatePlaces[area].map),
            QStringLiteral(":/pictures/map_%1.png").arg(ToQString(AreaCatalogue[area].key)));
        // The page routes the clicks itself, by the stack of outlines.
        maps_[area]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The row of areas holds the same label, so code that swaps a state's image reaches this
        // picture; RefreshOutlines then sees the new size.
        areas[area].map = maps_[area];
    }

    // Created after every map picture, so it lies above them in the order of siblings.
    NewPicture(this, "Image17", ToPixels(kStateNames),
               QStringLiteral(":/pictures/state_names.png"));
    for (std::size_t area = 0; area < kStateCount; ++area) {
        // Every indicator shares one left edge; only its top follows the state's row.
        const TwipsRect place{kStateIndicatorLeft, kStatePlaces[area].indicatorTop, kIndicatorWidth,
                              kIndicatorHeight};
        areas[area].indicator = NewPicture(this, kAreaControls[area].indicator, ToPixels(place),
                                           QStringLiteral(":/pictures/check.png"));
    }
    // Over the names and indicators, in the list's order, which is the order of Tab.
    for (std::size_t area = 0; area < kStateCount; ++area) {
        rows_[area] =
            new StateNameRow(this, QStringLiteral("lblName") + ToQString(AreaCatalogue[area].key),
                             ToQString(AreaCatalogue[area].name));
        rows_[area]->setGeometry(ToPixels(StateRowPlace(kStatePlaces[area].indicatorTop)));
        connect(rows_[area], &StateNameRow::toggled, this,
                [this, area] { emit stateClicked(area); });
    }
}

// The pictures as they show now: a picture takes the size and outline of the
// file loaded into it.
void StateMapPage::RefreshOutlines() const {
    for (std::size_t area = 0; area < kStateCount; ++area) {
        const QRect r = maps_[area]->geometry();
        StackedOutline& outline = outlines_[area];
        // The outline is the picture's current geometry converted to twips, not its place in
        // kStatePlaces, because a loaded file can change the label's size.
        outline.left = WholeTwips(r.left());
        outline.top = WholeTwips(r.top());
        outline.width = WholeTwips(r.width());
        outline.height = WholeTwips(r.height());
        outline.stack = kStatePlaces[area].stack;
        const QPixmap picture = maps_[area]->pixmap();
        // maskKeys_ start at zero and the mask starts empty, so the first call always builds every
        // mask; afterwards a mask is rebuilt only when the pixmap's cache key changes.
        if (maskKeys_[area] != picture.cacheKey() || outline.mask.opaque.empty()) {
            outline.mask = OpaqueMaskOf(picture.toImage());
            maskKeys_[area] = picture.cacheKey();
        }
    }
    for (std::size_t i = 0; i < kSmallStates.size(); ++i) {
        // Must follow the loop: each pad is made around its small state's freshly refreshed
        // outline.
        pads_[i] = PadAround(kSmallStates[i], outlines_[kSmallStates[i]], kSmallStateHitSize);
    }
}

std::optional<std::size_t> StateMapPage::StateAt(QPoint point) const {
    // Refreshed on every lookup, since a picture may have been replaced or resized since the last
    // click.
    RefreshOutlines();
    // The middle of the pixel under the pointer.
    const int halfPixel = WholeTwips(1) / 2;
    return OutlineOrPadAt(outlines_, pads_, WholeTwips(point.x()) + halfPixel,
                          WholeTwips(point.y()) + halfPixel);
}

// A click is a left press and release on the same picture.
void StateMapPage::mousePressEvent(QMouseEvent* event) {
    // Cleared before the button check, so a right press drops any pending left press and the next
    // release finds nothing.
    pressedOn_.reset();
    if (event->button() == Qt::LeftButton) {
        // Stays empty when the press lies outside every outline and pad.
        pressedOn_ = StateAt(event->position().toPoint());
    }
    QFrame::mousePressEvent(event);
}

void StateMapPage::mouseReleaseEvent(QMouseEvent* event) {
    // Taking and clearing in one step means any release ends the press, so a later release can
    // never pair with an old press.
    const auto pressed = std::exchange(pressedOn_, std::nullopt);
    // Compares states, not points: a press and a release anywhere inside the same outline count as
    // a click, while a release off the map or on another state emits nothing.
    if (event->button() == Qt::LeftButton && pressed &&
        StateAt(event->position().toPoint()) == pressed) {
        emit stateClicked(*pressed);
    }
    QFrame::mouseReleaseEvent(event);
}

}  // namespace quorvel::manager::app
