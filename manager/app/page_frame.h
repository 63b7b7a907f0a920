#pragma once
// The frame every page of the window is drawn in.

#include <QFrame>

namespace quorvel::manager::app {

void MakePage(QFrame& page, const char* name);

}  // namespace quorvel::manager::app
