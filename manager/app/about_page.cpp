#include "manager/app/about_page.h"

#include <QLabel>
#include <QTimer>

#include "manager/app/page_frame.h"
#include "manager/app/picture.h"
#include "manager/app/window_layout.h"

namespace quorvel::manager::app {

namespace {

QLabel* NewText(QWidget* parent, const char* name, const TwipsRect& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(ToPixels(place));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

AboutPage::AboutPage(QWidget* parent) : QFrame(parent), hideTimer_(new QTimer(this)) {
    MakePage(*this, "Frame3");
    setAutoFillBackground(true);

    auto* logo = new QLabel(this);
    PlacePicture(*logo, "Image18", ToPixels(kImage18), QStringLiteral(":/pictures/logo.png"));

    QLabel* title = NewText(this, "Label1", kLabel1, QStringLiteral("Quorvel Manager"));
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(13.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    NewText(this, "Label2", kLabel2, QStringLiteral("Version " QUORVEL_VERSION));
    // The texts that follow the language are the captions' (captions.h).
    NewText(this, "Label4", kLabel4, QStringLiteral("Support:"));
    NewText(this, "Label5", kLabel5, QString());
    NewText(this, "Label6", kLabel6, QString());
    NewText(this, "lblLicences", kLblLicences, QString())->setWordWrap(true);
    NewText(this, "Label3", kLabel3, QString());

    hideTimer_->setObjectName(QStringLiteral("Timer1"));
    hideTimer_->setInterval(kTimer1IntervalMs);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void AboutPage::StartTimer() {
    hideTimer_->start();
}

}  // namespace quorvel::manager::app
