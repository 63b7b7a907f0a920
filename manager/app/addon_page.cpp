/*
 * Builds the add-on page from the catalogue's add-on rows, kStateCount up to kAreaCount. Each row
 * gets an indicator picture, a clickable label over it, a folder text box and a chooser button,
 * named from kAreaControls and placed from kAddonPlaces. The indicator and folder box are stored
 * in the caller's areas table, and the page reports clicks only through the addonClicked and
 * chooserClicked signals, which carry the catalogue row.
 */
#include "manager/app/addon_page.h"

#include <QLineEdit>
#include <QPushButton>

#include "manager/app/area_controls.h"
#include "manager/app/click_label.h"
#include "manager/app/page_frame.h"
#include "manager/app/picture.h"
#include "manager/app/window_layout.h"
#include "manager/core/catalogue.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

AddonPage::AddonPage(QWidget* parent, AreaWidgetTable& areas) : QFrame(parent) {
    MakePage(*this, "Frame2");
    // Rows below kStateCount are states, shown on the map page; AddonNumber(area) gives the
    // add-on's index into kAddonPlaces.
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        const AreaControls& controls = kAreaControls[area];
        const AddonPlace& place = kAddonPlaces[AddonNumber(area)];

        auto* indicator = new QLabel(this);
        PlacePicture(*indicator, controls.indicator,
                     ToPixels(TwipsRect{place.indicatorLeft, place.indicatorTop, kIndicatorWidth,
                                        kIndicatorHeight}),
                     QStringLiteral(":/pictures/check.png"));
        // Only the indicator and the folder box are kept in areas; the label and button are
        // reached through their signals.
        areas[area].indicator = indicator;

        // The label lies over its indicator, so a click on the indicator
        // switches the add-on too.
        auto* label = new ClickLabel(ToQString(AreaCatalogue[area].name), this);
        label->setObjectName(ToQString(controls.label));
        label->setGeometry(ToPixels(
            TwipsRect{kAddonLabelLeft, place.labelTop, kAddonLabelWidth, kAddonLabelHeight}));
        // area is captured by value, so each lambda emits its own row after the loop has moved on.
        connect(label, &ClickLabel::clicked, this, [this, area] { emit addonClicked(area); });

        auto* text = new QLineEdit(this);
        text->setObjectName(ToQString(controls.textBox));
        text->setGeometry(
            ToPixels(TwipsRect{kTextBoxLeft, place.textTop, place.textWidth, kTextBoxHeight}));
        areas[area].folder = text;

        auto* button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(ToQString(controls.chooserButton));
        button->setGeometry(ToPixels(TwipsRect{kFolderButtonLeft, place.buttonTop,
                                               kFolderButtonWidth, kFolderButtonHeight}));
        connect(button, &QPushButton::clicked, this, [this, area] { emit chooserClicked(area); });
    }
}

}  // namespace quorvel::manager::app
