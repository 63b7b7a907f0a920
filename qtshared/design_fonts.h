#pragma once
// The fonts of the windows' designs. The designs name Windows fonts ("MS Sans
// Serif", "Arial") in points at 96 dots per inch; where a system lacks them,
// fonts of the same widths stand in, so that captions fit their designed
// boxes on every platform.

#include <QFont>
#include <QString>

namespace quorvel::qtshared {

// Lets the design's font names find fonts of the same widths on any system.
// Once per program, before the first control is built.
void UseDesignFonts();

// A font of the design: family at points, sized for 96 dots per inch whatever
// the screen reports.
QFont DesignFont(const QString& family, double points, bool bold);

}  // namespace quorvel::qtshared
