#include "viewer/app/window_keys.h"

#include <QAction>
#include <QShortcut>

namespace quorvel::viewer::app {

QPoint PanOfKey(int key, QSize viewport) {
    const int across = std::max(1, viewport.width() / 8);
    const int down = std::max(1, viewport.height() / 8);
    const int page = std::max(1, viewport.height() * 9 / 10);
    switch (key) {
        case Qt::Key_Left:
            return {across, 0};
        case Qt::Key_Right:
            return {-across, 0};
        case Qt::Key_Up:
            return {0, down};
        case Qt::Key_Down:
            return {0, -down};
        case Qt::Key_PageUp:
            return {0, page};
        case Qt::Key_PageDown:
            return {0, -page};
        default:
            return {};
    }
}

void AddMapKeys(QWidget& window, const MenuItems& menus, const std::function<QSize()>& viewport,
                const std::function<void(QPoint)>& pan) {
    menus.mnu_zoomIn->setShortcuts(
        {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    menus.mnu_ZoomOut->setShortcuts(
        {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // The items live in the menu bar's menus: their keys count in the whole
    // window, the map included.
    for (QAction* item : {menus.mnu_zoomIn, menus.mnu_ZoomOut}) {
        item->setShortcutContext(Qt::WindowShortcut);
    }
    static constexpr struct {
        Qt::Key Key;
        const char* Name;
    } kPanKeys[] = {{Qt::Key_Left, "keyPanLeft"},     {Qt::Key_Right, "keyPanRight"},
                    {Qt::Key_Up, "keyPanUp"},         {Qt::Key_Down, "keyPanDown"},
                    {Qt::Key_PageUp, "keyPanPageUp"}, {Qt::Key_PageDown, "keyPanPageDown"}};
    for (const auto& panKey : kPanKeys) {
        auto* shortcut = new QShortcut(QKeySequence(panKey.Key), &window);
        shortcut->setObjectName(panKey.Name);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [key = panKey.Key, viewport, pan] { pan(PanOfKey(key, viewport())); });
    }
}

}  // namespace quorvel::viewer::app
