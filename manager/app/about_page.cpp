/*
 * Builds the about page: a logo, a fixed title, version and support line, and lines whose texts
 * follow the language, each placed from its twips rectangle. Lines are widened to fit their
 * longest text in either language, and the language-dependent ones are then handed to
 * CaptionedControls. A timer made here and started by StartTimer hides the page at each timeout.
 */
#include "manager/app/about_page.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "base/version.h"
#include "manager/app/captioned_controls.h"
#include "manager/app/captions.h"
#include "manager/app/page_frame.h"
#include "manager/app/picture.h"
#include "manager/app/window_layout.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// Room kept at a line's end, so that a text's last letter is never touched.
constexpr int kTextMarginPixels = 2;

// The object name matters: FitToItsTexts finds a label's captions by it.
QLabel* NewText(QWidget* parent, const char* name, const TwipsRect& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(ToPixels(place));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A line as wide as its text in either language, where the design's width
// would cut it ("Keine Web- oder E-Mail-Adre"), up to the page's right edge.
void FitToItsTexts(QLabel& label) {
    // Measures with the label's own font, so the title's bold 13.5-point font must be set before
    // it is fitted, as the constructor does.
    const QFontMetrics metrics(label.font());
    // Starting from the current text fits a label without captions (title, version) to that text
    // alone, and a caption line created empty to its captions only.
    int widest = metrics.horizontalAdvance(label.text());
    for (const Caption& caption : kCaptions) {
        if (ToQString(caption.control) == label.objectName()) {
            for (const bool german : {false, true}) {
                widest = std::max(
                    widest, metrics.horizontalAdvance(ToQString(CaptionFor(caption, german))));
            }
        }
    }
    const int room = ToPixels(kPage).width() - label.x() - kTextMarginPixels;
    const int needed = widest + 2 * label.margin() + kTextMarginPixels;
    if (needed > label.width()) {
        // Only ever widens, never past the page's edge unless the design width already was: with
        // width 100 and needed 150, room 120 gives 120, while room 80 keeps 100.
        label.resize(std::min(needed, std::max(room, label.width())), label.height());
    }
}

}  // namespace

AboutPage::AboutPage(QWidget* parent, CaptionedControls& captions)
    : QFrame(parent), hideTimer_(new QTimer(this)) {
    MakePage(*this, "Frame3");
    setAutoFillBackground(true);

    auto* logo = new QLabel(this);
    PlacePicture(*logo, "Image18", ToPixels(kImage18), QStringLiteral(":/pictures/logo.png"));

    QLabel* title = NewText(this, "Label1", kLabel1, QStringLiteral("Quorvel Manager"));
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(13.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    QLabel* version = NewText(this, "Label2", kLabel2, QString::fromUtf8(kVersionText));
    QLabel* support = NewText(this, "Label4", kLabel4, QStringLiteral("Support:"));
    // The texts that follow the language are the captions' (captions.h).
    QLabel* source = NewText(this, "Label5", kLabel5, QString());
    QLabel* address = NewText(this, "Label6", kLabel6, QString());
    QLabel* licences = NewText(this, "lblLicences", kLblLicences, QString());
    licences->setWordWrap(true);
    QLabel* rights = NewText(this, "Label3", kLabel3, QString());
    // licences wraps its words, so it keeps its design width and is not fitted.
    for (QLabel* line : {title, version, support, source, address, rights}) {
        FitToItsTexts(*line);
    }
    // Only these four have language-dependent texts; title, version and support keep the texts set
    // above.
    for (QLabel* line : {source, address, licences, rights}) {
        captions.Add(*line);
    }

    hideTimer_->setObjectName(QStringLiteral("Timer1"));
    hideTimer_->setInterval(kTimer1IntervalMs);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void AboutPage::StartTimer() {
    // start() on a running QTimer restarts its interval from now.
    hideTimer_->start();
}

}  // namespace quorvel::manager::app
