#include "manager/app/disk_marks.h"

#include <QLabel>
#include <QString>

#include "manager/app/window_layout.h"
#include "manager/core/disk_texts.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

QString MarkName(std::size_t area) {
    return QStringLiteral("DiskMark") + ToQString(AreaCatalogue[area].key);
}

void PlaceMark(QWidget& page, std::size_t area, int left, int indicatorTop) {
    auto* mark = new QLabel(QStringLiteral("!"), &page);
    mark->setObjectName(MarkName(area));
    // Centred on the indicator's row.
    const int top = indicatorTop + kIndicatorHeight / 2 - kDiskMarkSize / 2;
    mark->setGeometry(ToPixels(TwipsRect{left, top, kDiskMarkSize, kDiskMarkSize}));
    StyleDiskMark(*mark);
    mark->hide();
}

}  // namespace

void StyleDiskMark(QLabel& mark) {
    mark.setAlignment(Qt::AlignCenter);
    mark.setStyleSheet(QStringLiteral(
        "background: rgb(208, 64, 0); color: white; font-weight: bold; border-radius: 6px;"));
}

void PlaceDiskMarks(QWidget& statePage, QWidget& addonPage) {
    for (std::size_t area = 0; area < kStateCount; ++area) {
        PlaceMark(statePage, area, kStateDiskMarkLeft, kStatePlaces[area].indicatorTop);
    }
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        PlaceMark(addonPage, area, kAddonDiskMarkLeft,
                  kAddonPlaces[AddonNumber(area)].indicatorTop);
    }
}

void ShowDiskMarks(const CheckedFlags& flags, const SceneryOnDisk& disk, bool german,
                   QWidget& window) {
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        auto* mark = window.findChild<QLabel*>(MarkName(area));
        if (mark == nullptr) {
            continue;
        }
        const std::int16_t flag = flags[area];
        mark->setToolTip(ToQString(DiskMarkText(area, disk[area], flag, german)));
        mark->setVisible(DisagreesWithFlag(disk[area], flag));
    }
}

}  // namespace quorvel::manager::app
