#pragma once
// The keys of the map: "+" and "-" (with Ctrl too) zoom through the Zoom
// menu's items, which show them; the arrow keys pan by an eighth of the
// view, Page Up and Page Down by most of its height.

#include <QPoint>
#include <QWidget>
#include <functional>

#include "viewer/app/window_menus.h"

namespace quorvel::viewer::app {

// How far a key moves the map's content (pixels, as a drag would) for a
// view of viewport's size; nothing for a key that does not pan.
QPoint PanOfKey(int key, QSize viewport);

// Gives the zoom items their keys and lets window pan by the keys that reach
// it unused (a text box or a list with the focus keeps its own); pan moves
// the content by a PanOfKey of the viewport's current size.
void AddMapKeys(QWidget& window, const MenuItems& menus, const std::function<QSize()>& viewport,
                const std::function<void(QPoint)>& pan);

}  // namespace quorvel::viewer::app
