#include "viewer/app/window_keys.h"

#include <QAction>
#include <QKeyEvent>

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

namespace {

// Pans by the keys that reached the window unused: a text box, a list or a
// scroll bar with the focus keeps its own keys.
class PanKeys final : public QObject {
  public:
    PanKeys(QWidget& window, std::function<QSize()> viewport, std::function<void(QPoint)> pan)
        : QObject(&window), viewport_(std::move(viewport)), pan_(std::move(pan)) {
        setObjectName("keysPan");
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QPoint delta = PanOfKey(key->key(), viewport_());
        if (delta.isNull() || key->modifiers() != Qt::NoModifier) {
            return false;
        }
        pan_(delta);
        return true;
    }

  private:
    std::function<QSize()> viewport_;
    std::function<void(QPoint)> pan_;
};

}  // namespace

void AddMapKeys(QWidget& window, const MenuItems& menus, const std::function<QSize()>& viewport,
                const std::function<void(QPoint)>& pan) {
    menus.mnu_zoomIn->setShortcuts(
        {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    menus.mnu_ZoomOut->setShortcuts(
        {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // A text box with the focus takes "+" and "-" as typing before any
    // shortcut (its shortcut override); elsewhere they count in the whole
    // window.
    for (QAction* item : {menus.mnu_zoomIn, menus.mnu_ZoomOut}) {
        item->setShortcutContext(Qt::WindowShortcut);
    }
    new PanKeys(window, viewport, pan);
}

}  // namespace quorvel::viewer::app
