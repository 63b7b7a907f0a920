#include "manager/app/product_folder_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "manager/app/window_layout.h"

namespace quorvel::manager::app {

namespace {

// One line between the last add-on's row and the legend at the page's foot:
// the name where the add-ons' names stand, the box up to the column of their
// buttons.
constexpr TwipsRect kLblQuorvel{kAddonLabelLeft, 5025, 1215, 255};
constexpr TwipsRect kTxtQuorvel{1395, 5010, kFolderButtonLeft - 1395 - 105, kTextBoxHeight};
constexpr TwipsRect kCmdQuorvel{kFolderButtonLeft, 5025, kFolderButtonWidth, kFolderButtonHeight};

}  // namespace

ProductFolderRow PlaceProductFolderRow(QWidget& addonPage) {
    auto* label = new QLabel(QStringLiteral("Quorvel"), &addonPage);
    label->setObjectName(QStringLiteral("lblQuorvel"));
    label->setGeometry(ToPixels(kLblQuorvel));

    auto* text = new QLineEdit(&addonPage);
    text->setObjectName(QStringLiteral("txtQuorvel"));
    text->setGeometry(ToPixels(kTxtQuorvel));

    auto* button = new QPushButton(QStringLiteral("..."), &addonPage);
    button->setObjectName(QStringLiteral("cmdQuorvel"));
    button->setGeometry(ToPixels(kCmdQuorvel));
    return {text, button};
}

}  // namespace quorvel::manager::app
