#pragma once
// The window's notices: what the user must know before the next click (a
// folder missing, config.ini unreadable or unwritable), said once, in the
// window's language, in a strip above the pages. The window grows by the
// strip's height while it holds notices and keeps its own size without them.
//
// Each notice is a row of its own named by its id (the row's objectName), with
// its text in the label "text", its command in the button "action" and its
// close button "dismiss".

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace quorvel::manager::app {

enum class NoticeKind { Info, Warning, Error };

// A command the notice offers, such as starting the program again elevated.
struct NoticeAction {
    std::string english;  // the button's caption, UTF-8
    std::string german;
    std::function<void()> run;  // runs on a click; the notice stays unless run withdraws it
};

struct Notice {
    std::string id;  // one notice per id, e.g. "noticeImages"
    NoticeKind kind = NoticeKind::Warning;
    std::string english;  // UTF-8; wraps onto further lines where long
    std::string german;
    std::optional<NoticeAction> action;
    bool dismissible = false;  // a close button withdraws it
};

class NoticeArea : public QWidget {
    Q_OBJECT
  public:
    // width: the window's client width in pixels, which every row takes.
    NoticeArea(int width, QWidget* parent);

    // Shows notice below those already shown, or replaces the one of the same
    // id in its place (new text, kind or command).
    void Post(Notice notice);
    // Takes the notice of this id away; nothing happens without one.
    void Withdraw(std::string_view id);
    bool Shows(std::string_view id) const;

    // Words every notice, and those posted later, in German when german.
    void SetGerman(bool german);

  signals:
    // After every change of the notices shown, when the strip's height may
    // have changed.
    void changed();

  private:
    // A row's controls, named as the file's header says.
    struct RowControls {
        QFrame* frame;
        QLabel* text;
        QPushButton* action;
        QToolButton* dismiss;
    };
    struct Row {
        Notice notice;
        RowControls controls;
    };

    RowControls NewRow(const Notice& notice);
    void Word(Row& row) const;
    std::vector<Row>::iterator Find(std::string_view id);

    int width_;
    bool german_ = false;
    std::vector<Row> rows_;
};

}  // namespace quorvel::manager::app
