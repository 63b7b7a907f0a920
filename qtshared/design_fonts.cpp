#include "qtshared/design_fonts.h"

#include <QStringList>
#include <QtGlobal>

namespace quorvel::qtshared {

void UseDesignFonts() {
    // The design's fonts where the system has them, else fonts of the same
    // widths.
    const QStringList sans{"Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans",
                           "Helvetica"};
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("Arial", sans.mid(2));
}

QFont DesignFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(bold);
    return font;
}

}  // namespace quorvel::qtshared
