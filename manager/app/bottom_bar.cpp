#include "manager/app/bottom_bar.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "manager/app/captioned_controls.h"
#include "manager/app/click_label.h"
#include "manager/app/picture.h"
#include "manager/app/window_layout.h"

namespace quorvel::manager::app {

namespace {

void SetTextColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
    // Shown at once: the save that follows holds the window for a while.
    label.repaint();
}

// The labels' colour of rest: the text of an active button. The system
// colour of button shadows made them look disabled.
QColor RestColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
}

const QColor kPressedSave(255, 128, 0);
const QColor kPressedClose(0, 192, 0);

ClickLabel* NewButtonLabel(QWidget& client, const char* name, const TwipsRect& place) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    auto* label = new ClickLabel(&client);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(ToPixels(place));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    SetTextColour(*label, RestColour());
    return label;
}

}  // namespace

void PlaceBottomBar(QWidget& client, CaptionedControls& captions,
                    const BottomBarCommands& commands) {
    // Created from the bottom of the stack up: bar, button pictures, labels.
    auto* bar = new QLabel(&client);
    PlacePicture(*bar, "MenuLeiste", ToPixels(kMenuLeiste), QStringLiteral(":/pictures/bar.png"));
    auto* imgSave = new ClickLabel(&client);
    PlacePicture(*imgSave, "ImgSave", ToPixels(kImgSave), QStringLiteral(":/pictures/button.png"));
    auto* imgClose = new ClickLabel(&client);
    PlacePicture(*imgClose, "ImgClose", ToPixels(kImgClose),
                 QStringLiteral(":/pictures/button.png"));
    QObject::connect(imgSave, &ClickLabel::clicked, imgSave, commands.save);
    QObject::connect(imgClose, &ClickLabel::clicked, imgClose, commands.saveAndClose);

    ClickLabel* lblSave = NewButtonLabel(client, "lblSave", kLblSave);
    ClickLabel* lblClose = NewButtonLabel(client, "lblClose", kLblClose);
    captions.Add(*lblSave);
    captions.Add(*lblClose);
    // Any mouse button: the colour first, then the command in the same press.
    QObject::connect(lblSave, &ClickLabel::pressed, lblSave, [lblSave, save = commands.save] {
        SetTextColour(*lblSave, kPressedSave);
        save();
    });
    QObject::connect(lblSave, &ClickLabel::released, lblSave,
                     [lblSave] { SetTextColour(*lblSave, RestColour()); });
    QObject::connect(lblClose, &ClickLabel::pressed, lblClose,
                     [lblClose, saveAndClose = commands.saveAndClose] {
                         SetTextColour(*lblClose, kPressedClose);
                         saveAndClose();
                     });
}

}  // namespace quorvel::manager::app
