/*
 * Builds the legends that explain each page's marks. The state map's on and off looks are painted
 * at run time, the add-on page's tick and cross come from the built-in pictures, and the "!" is a
 * label styled like the real disk mark. Every text label goes to captions, so its wording follows
 * the language. All positions are in twips and turned into pixels by ToPixels.
 */
#include "manager/app/mark_legend.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "manager/app/captioned_controls.h"
#include "manager/app/disk_marks.h"
#include "manager/app/picture.h"
#include "manager/app/window_layout.h"

namespace quorvel::manager::app {

namespace {

// Sizes in twips: each legend row is kRowHeight tall, its swatch is centred in it, and kTextGap
// lies between swatch and text.
constexpr int kSwatchWidth = 240;
constexpr int kSwatchHeight = 150;
constexpr int kRowHeight = 225;
constexpr int kTextGap = 90;

// A piece of a state's picture: orange when on, grey and hatched when off,
// in the colours of the pictures in Images.
QPixmap StateSwatch(bool on) {
    const QSize size = ToPixels(TwipsRect{0, 0, kSwatchWidth, kSwatchHeight}).size();
    QPixmap swatch(size);
    swatch.fill(on ? QColor(0xFF, 0x9C, 0x52) : QColor(0xD2, 0xD2, 0xD2));
    QPainter painter(&swatch);
    if (!on) {
        painter.setPen(QColor(0x8C, 0x8C, 0x8C));
        // Diagonals 4 pixels apart. Starting at minus the height lets the lines that begin left of
        // the pixmap still reach its lower-left corner, so the whole swatch is hatched.
        for (int x = -size.height(); x < size.width(); x += 4) {
            painter.drawLine(x, size.height(), x + size.height(), 0);
        }
    }
    painter.setPen(on ? QColor(0xB8, 0x5A, 0x14) : QColor(0x6E, 0x6E, 0x6E));
    // With the default one-pixel pen, drawRect covers one pixel more than its width and height, so
    // taking one off keeps the rim inside the pixmap.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return swatch;
}

QLabel* NewSwatch(QWidget& page, int left, int top) {
    auto* swatch = new QLabel(&page);
    // (225 - 150) / 2 = 37 twips down centres the 150-twip swatch in its 225-twip row.
    swatch->setGeometry(ToPixels(
        TwipsRect{left, top + (kRowHeight - kSwatchHeight) / 2, kSwatchWidth, kSwatchHeight}));
    swatch->setAlignment(Qt::AlignCenter);
    return swatch;
}

QLabel& NewText(QWidget& page, const char* name, int left, int top, int width) {
    auto* text = new QLabel(&page);
    text->setObjectName(QString::fromLatin1(name));
    text->setGeometry(ToPixels(TwipsRect{left, top, width, kRowHeight}));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.0);
    text->setFont(font);
    return *text;
}

void NewMark(QWidget& page, int left, int top) {
    auto* mark = NewSwatch(page, left, top);
    mark->setText(QStringLiteral("!"));
    // The width shrinks to the height and the top-left corner stays, so the "!" sits in a square
    // at the swatch's left edge.
    mark->resize(mark->height(), mark->height());
    StyleDiskMark(*mark);
}

}  // namespace

void PlaceMarkLegends(QWidget& statePage, QWidget& addonPage, CaptionedControls& captions) {
    // Right of Bayern, below the list of names: one row per mark.
    const int left = 3720;
    // 3720 + 240 + 90 = 4050 twips from the left, and the text reaches to 90 twips short of the
    // page's right edge.
    const int textLeft = left + kSwatchWidth + kTextGap;
    const int width = kPage.width - textLeft - 90;
    const int top = 4800;
    // Three rows at tops 4800, 5025 and 5250.
    NewSwatch(statePage, left, top)->setPixmap(StateSwatch(true));
    captions.Add(NewText(statePage, "lblLegendOn", textLeft, top, width));
    NewSwatch(statePage, left, top + kRowHeight)->setPixmap(StateSwatch(false));
    captions.Add(NewText(statePage, "lblLegendOff", textLeft, top + kRowHeight, width));
    NewMark(statePage, left, top + 2 * kRowHeight);
    captions.Add(NewText(statePage, "lblLegendMark", textLeft, top + 2 * kRowHeight, width));

    // One line at the page's foot, below the row of the package's own
    // folder: the two indicators and the mark.
    const int row = kPage.height - kRowHeight;
    const int textGap = kSwatchWidth + kTextGap;
    // Columns at 120, 1740 and 3360 twips, each text 330 twips right of its picture. The 1200-wide
    // texts end before the next column: 450 + 1200 = 1650, which is less than 1740.
    LoadPicture(*NewSwatch(addonPage, 120, row), QStringLiteral(":/pictures/check.png"));
    captions.Add(NewText(addonPage, "lblLegendYes", 120 + textGap, row, 1200));
    LoadPicture(*NewSwatch(addonPage, 1740, row), QStringLiteral(":/pictures/cross.png"));
    captions.Add(NewText(addonPage, "lblLegendNo", 1740 + textGap, row, 1200));
    NewMark(addonPage, 3360, row);
    captions.Add(NewText(addonPage, "lblLegendAddonMark", 3360 + textGap, row,
                         kPage.width - 3360 - textGap - 90));
}

}  // namespace quorvel::manager::app
