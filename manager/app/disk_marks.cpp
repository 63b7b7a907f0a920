/*
 * Creates one hidden "!" label per area, states on one page and add-ons on the other, and stores
 * each in the area's row of the widget table. ShowDiskMarks later sets each mark's visibility and
 * tooltip from one disk check. PlaceDiskMarks must run first, or the table's mark pointers are not
 * set.
 */
#include "manager/app/disk_marks.h"

#include <QLabel>
#include <QString>

#include "manager/app/window_layout.h"
#include "manager/core/disk_texts.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// Named DiskMark plus the area's key, so each mark can be found by name.
QLabel* NewMark(QWidget& page, std::size_t area, int left, int indicatorTop) {
    auto* mark = new QLabel(QStringLiteral("!"), &page);
    mark->setObjectName(QStringLiteral("DiskMark") + ToQString(AreaCatalogue[area].key));
    // Centred on the indicator's row.
    const int top = indicatorTop + kIndicatorHeight / 2 - kDiskMarkSize / 2;
    mark->setGeometry(ToPixels(TwipsRect{left, top, kDiskMarkSize, kDiskMarkSize}));
    StyleDiskMark(*mark);
    // Hidden until ShowDiskMarks finds a disagreement.
    mark->hide();
    return mark;
}

}  // namespace

void StyleDiskMark(QLabel& mark) {
    mark.setAlignment(Qt::AlignCenter);
    mark.setStyleSheet(QStringLiteral(
        "background: rgb(208, 64, 0); color: white; font-weight: bold; border-radius: 6px;"));
}

// Catalogue rows below kStateCount are states and the rest add-ons; AddonNumber turns an add-on's
// row into its place on the add-on page.
void PlaceDiskMarks(QWidget& statePage, QWidget& addonPage, AreaWidgetTable& areas) {
    for (std::size_t area = 0; area < kStateCount; ++area) {
        areas[area].diskMark =
            NewMark(statePage, area, kStateDiskMarkLeft, kStatePlaces[area].indicatorTop);
    }
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        areas[area].diskMark = NewMark(addonPage, area, kAddonDiskMarkLeft,
                                       kAddonPlaces[AddonNumber(area)].indicatorTop);
    }
}

void ShowDiskMarks(const CheckedFlags& flags, const SceneryOnDisk& disk, bool german,
                   const AreaWidgetTable& areas) {
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        QLabel* mark = areas[area].diskMark;
        const std::int16_t flag = flags[area];
        // The tooltip is reworded for every area, hidden or not, so a later language switch needs
        // another call.
        mark->setToolTip(ToQString(DiskMarkText(area, disk[area], flag, german)));
        mark->setVisible(DisagreesWithFlag(disk[area], flag));
    }
}

}  // namespace quorvel::manager::app
