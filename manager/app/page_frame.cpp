/*
 * Names a page, draws it in a one-pixel plain box and sets it to the layout's common page
 * rectangle.
 */
#include "manager/app/page_frame.h"

#include "manager/app/window_layout.h"

namespace quorvel::manager::app {

void MakePage(QFrame& page, const char* name) {
    page.setObjectName(QString::fromLatin1(name));
    page.setFrameStyle(QFrame::Box | QFrame::Plain);
    page.setLineWidth(1);
    page.setGeometry(ToPixels(kPage));
}

}  // namespace quorvel::manager::app
