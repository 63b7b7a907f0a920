/*
 * Keeps a vertical strip of notice rows, one row per id. Post adds a row or rewords the row that
 * already has that id, Withdraw removes one, and SetGerman rewords them all. Each of these resizes
 * the strip and emits changed, so a listener can take up the new height at once. A row holds a
 * wrapping text, an optional command button and an optional close button, and Word sets their
 * words, visibility and heights from the notice and the current language. The strip is hidden
 * while it has no rows.
 */
#include "manager/app/notice_area.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/line_breaks.h"
#include "qtshared/qt_text.h"

namespace quorvel::manager::app {

namespace {

// Pixel margins and spacing of a row, also used when Word works out how wide the text may be.
constexpr int kRowMargin = 4;
constexpr int kSpacing = 6;

// Ground and rim of a row by its kind: light, so the black text reads well.
QString RowStyle(const QString& id, NoticeKind kind) {
    // The yellow look is the default: any kind other than Info or Error gets it.
    const char* ground = "#FFF4CE";
    const char* rim = "#D9A93A";
    if (kind == NoticeKind::Info) {
        ground = "#E1EDFA";
        rim = "#7FA7D6";
    } else if (kind == NoticeKind::Error) {
        ground = "#FCE1DC";
        rim = "#D2705F";
    }
    // The selector matches the frame's object name, so the colours reach the frame alone and not
    // the labels and buttons inside it.
    return QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; }")
        .arg(id, QString::fromLatin1(ground), QString::fromLatin1(rim));
}

}  // namespace

NoticeArea::NoticeArea(int width, QWidget* parent) : QWidget(parent), width_(width) {
    setObjectName(QStringLiteral("Notices"));
    setFixedWidth(width_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Hidden until the first Post.
    hide();
}

void NoticeArea::Post(Notice notice) {
    // A second Post with the same id rewrites that row in place instead of adding another.
    auto row = Find(notice.id);
    if (row == rows_.end()) {
        const RowControls controls = NewRow(notice);
        layout()->addWidget(controls.frame);
        // Shown by itself: a child made after its parent was shown stays hidden.
        controls.frame->show();
        rows_.push_back({std::move(notice), controls});
        row = std::prev(rows_.end());
    } else {
        // A repost may change the kind, so the style is set again; the row keeps its place in the
        // strip.
        row->controls.frame->setStyleSheet(RowStyle(ToQString(notice.id), notice.kind));
        row->notice = std::move(notice);
    }
    Word(*row);
    setVisible(true);
    adjustSize();
    emit changed();
}

void NoticeArea::Withdraw(std::string_view id) {
    const auto row = Find(id);
    if (row == rows_.end()) {
        return;
    }
    // Deleted later: the click of the notice's own close button may be what
    // withdraws it.
    row->controls.frame->hide();
    row->controls.frame->deleteLater();
    rows_.erase(row);
    // When the last row goes, the strip hides and the window gives its height back.
    setVisible(!rows_.empty());
    adjustSize();
    emit changed();
}

bool NoticeArea::Shows(std::string_view id) const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [id](const Row& row) { return row.notice.id == id; });
}

void NoticeArea::SetGerman(bool german) {
    german_ = german;
    for (Row& row : rows_) {
        Word(row);
    }
    adjustSize();
    emit changed();
}

NoticeArea::RowControls NoticeArea::NewRow(const Notice& notice) {
    const QString id = ToQString(notice.id);
    auto* frame = new QFrame(this);
    frame->setObjectName(id);
    frame->setStyleSheet(RowStyle(id, notice.kind));
    frame->setFixedWidth(width_);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(kRowMargin + 2, kRowMargin, kRowMargin, kRowMargin);
    layout->setSpacing(kSpacing);

    auto* text = new QLabel(frame);
    text->setObjectName(QStringLiteral("text"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(text, 1);

    auto* action = new QPushButton(frame);
    action->setObjectName(QStringLiteral("action"));
    layout->addWidget(action, 0, Qt::AlignVCenter);
    // The handler captures the id, not the row, and looks it up on each click: rows_ is a vector,
    // so a stored iterator or pointer would go stale as rows are added or erased.
    connect(action, &QPushButton::clicked, this, [this, id] {
        const auto row = Find(ToUtf8(id));
        // Nothing runs if the notice has since lost its command, or if the command is empty.
        if (row != rows_.end() && row->notice.action && row->notice.action->run) {
            // A copy: the command may replace or withdraw its own notice.
            const std::function<void()> run = row->notice.action->run;
            run();
        }
    });

    auto* dismiss = new QToolButton(frame);
    dismiss->setObjectName(QStringLiteral("dismiss"));
    dismiss->setText(QStringLiteral("×"));
    dismiss->setAutoRaise(true);
    layout->addWidget(dismiss, 0, Qt::AlignVCenter);
    connect(dismiss, &QToolButton::clicked, this, [this, id] { Withdraw(ToUtf8(id)); });
    return {frame, text, action, dismiss};
}

void NoticeArea::Word(Row& row) const {
    const Notice& notice = row.notice;
    auto [frame, text, action, dismiss] = row.controls;
    text->setText(ToQString(base::WithPathBreaks(german_ ? notice.german : notice.english)));
    action->setVisible(notice.action.has_value());
    if (notice.action) {
        action->setText(ToQString(german_ ? notice.action->german : notice.action->english));
    }
    dismiss->setVisible(notice.dismissible);
    dismiss->setToolTip(german_ ? QStringLiteral("Hinweis schließen")
                                : QStringLiteral("Close this notice"));

    // The label wraps in what the buttons leave; its height is set from that
    // width, since the window's fixed size follows size hints alone.
    int textWidth = width_ - 2 * kRowMargin - 2;
    for (const QWidget* button : {static_cast<QWidget*>(action), static_cast<QWidget*>(dismiss)}) {
        if (!button->isHidden()) {
            textWidth -= button->sizeHint().width() + kSpacing;
        }
    }
    // The text is at least one line high, so an empty text still leaves the row its height.
    text->setFixedHeight(std::max(text->heightForWidth(textWidth), text->fontMetrics().height()));
    frame->adjustSize();
}

std::vector<NoticeArea::Row>::iterator NoticeArea::Find(std::string_view id) {
    // Returns rows_.end() when no row has that id; callers compare against it.
    return std::find_if(rows_.begin(), rows_.end(),
                        [id](const Row& row) { return row.notice.id == id; });
}

}  // namespace quorvel::manager::app
