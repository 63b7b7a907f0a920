#pragma once
// The controls whose captions follow the language (captions.h), each kept
// under its caption's row as the window builds it.

#include <QString>
#include <array>
#include <variant>

#include "manager/app/captions.h"

class QAction;
class QLabel;
class QMenu;

namespace quorvel::manager::app {

class CaptionedControls {
  public:
    // Keeps control as the one that shows the caption named like its
    // objectName; a control of a name without a caption is not kept, and a
    // second control of the same name takes the first one's place.
    void Add(QMenu& menu);
    void Add(QAction& item);
    void Add(QLabel& label);

    // Captions every control kept, in German when german.
    void Apply(bool german) const;

    // A new item at the end of menu, named name and kept.
    QAction* NewItem(QMenu& menu, const char* name);

  private:
    using Control = std::variant<std::monostate, QMenu*, QAction*, QLabel*>;

    void Keep(const QString& name, Control control);

    std::array<Control, kCaptions.size()> controls_{};
};

}  // namespace quorvel::manager::app
