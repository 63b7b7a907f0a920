/*
 * Runs the search box and its drop-down list of hits. Typing calls Find, which asks search_ for up
 * to kMostHits hits and shows them through ShowHits. Choose is reached by a click or by Return; it
 * centres the view on a hit, marks it in the state and then calls the shell's ViewMoved, Chosen
 * and KeysToMap in that order. hits_ holds the current hits, and the list's rows follow its order,
 * so a row number indexes it. Open builds search_ when it is not built yet, and DatabaseChanged
 * calls Forget on it.
 */
#include "viewer/app/search_box.h"

#include <QKeyEvent>
#include <algorithm>

#include "qtshared/design_fonts.h"
#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/search/place_facts.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// Right of the tool bar's last button, on the row's height.
constexpr double kBoxLeft = 4620;
constexpr double kBoxTop = 45;
constexpr double kBoxWidth = 3780;
constexpr double kBoxHeight = 330;
// In twips like the box's geometry; Px turns it into pixels for the list's smallest width.
constexpr double kListWidth = 5400;
// The list is sized to all its rows without a scroll bar, so this cap also bounds its height.
constexpr std::size_t kMostHits = 12;

bool German(Language language) {
    return language == Language::German;
}

// "Frankfurt am Main — City of 200,000 inhabitants or more"; an airfield with
// its identifier first: "EDDF Frankfurt/Main — International airport".
QString HitText(const SearchHit& hit, Language language) {
    // A hit without an identifier shows its name alone; otherwise the identifier and the name are
    // joined by a space.
    const QString name =
        hit.Identifier.empty() ? ToQString(hit.Name) : ToQString(hit.Identifier + " " + hit.Name);
    return name + QString::fromUtf8(" — ") + ToQString(std::string(KindName(hit.Typ, language)));
}

}  // namespace

SearchBox::SearchBox(ViewerState& state, QWidget* client, QMenu& menu, SearchShell shell)
    : QObject(client),
      state_(state),
      shell_(std::move(shell)),
      box_(new QLineEdit(client)),
      list_(new QListWidget(client)),
      item_(new QAction(&menu)) {
    box_->setObjectName("txtSearch");
    box_->setGeometry(PxRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    box_->setFont(qtshared::DesignFont("MS Sans Serif", 8.25, false));
    box_->setClearButtonEnabled(true);
    // Keys go to the map until the user asks for the box: a click or Ctrl+F.
    box_->setFocusPolicy(Qt::ClickFocus);
    // The filter sees the box's key presses before the line edit does; see eventFilter for the
    // arrow, Return and Escape keys.
    box_->installEventFilter(this);
    list_->setObjectName("lstSearch");
    list_->setFont(box_->font());
    list_->hide();
    // With NoFocus the box keeps the keys while the list is open, so typing and arrows still pass
    // through the filter.
    list_->setFocusPolicy(Qt::NoFocus);
    // Sized to its lines: a scroll bar would hide the only one.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    item_->setObjectName("mnu_Search");
    item_->setShortcut(QKeySequence::Find);
    item_->setShortcutContext(Qt::WindowShortcut);
    menu.addSeparator();
    menu.addAction(item_);
    connect(item_, &QAction::triggered, this, &SearchBox::Open);
    // textEdited comes only from the user's typing, not from setText, so a search runs only on
    // user edits.
    connect(box_, &QLineEdit::textEdited, this, &SearchBox::Find);
    // The clear button empties the box without an edit of the user's.
    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Deleting all the text, the clear button and Escape's clear() all end here, and Clear
        // drops the found-place mark.
        if (text.isEmpty()) {
            Clear();
        }
    });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Choose(list_->row(item)); });
    // The list is hidden at this point, so this only sets the menu caption and the placeholder.
    LanguageChanged();
}

void SearchBox::Open() {
    // Build runs on the first Open, and again after DatabaseChanged has called Forget.
    if (!search_.Built()) {
        search_.Build(state_);
    }
    box_->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets the next keystroke replace it.
    box_->selectAll();
}

void SearchBox::LanguageChanged() {
    const bool german = German(state_.Language);
    item_->setText(german ? QString::fromUtf8("Suchen…") : QString::fromUtf8("Find…"));
    // Qt words the shortcut in English without its translations loaded.
    box_->setPlaceholderText(german ? "Ort, Flugplatz, Hindernis (Strg+F)"
                                    : "Place, airfield, obstacle (Ctrl+F)");
    // A hidden list is left alone; its rows are rebuilt in the new language the next time hits are
    // shown.
    if (list_->isVisible()) {
        ShowHits();
    }
}

void SearchBox::DatabaseChanged() {
    search_.Forget();
}

void SearchBox::Find(const QString& text) {
    hits_ = search_.Find(state_, ToUtf8(text), kMostHits);
    // Blank or whitespace-only text hides the list rather than showing a "Nothing found" row.
    if (text.trimmed().isEmpty()) {
        list_->hide();
        return;
    }
    ShowHits();
}

void SearchBox::ShowHits() {
    list_->clear();
    for (const SearchHit& hit : hits_) {
        list_->addItem(HitText(hit, state_.Language));
    }
    if (hits_.empty()) {
        auto* none =
            new QListWidgetItem(German(state_.Language) ? "Nichts gefunden" : "Nothing found");
        // With no flags the placeholder can't be selected or become current.
        none->setFlags(Qt::NoItemFlags);
        list_->addItem(none);
    } else {
        // Making row 0 current lets Return pick the first hit without any arrow key.
        list_->setCurrentRow(0);
    }
    const int rows = list_->count();
    const int frame = 2 * list_->frameWidth();
    // Every row is taken to be as tall as the first; for example, 12 rows of 17 px with a 1 px
    // frame give 12*17 + 2 = 206 px.
    const int height = rows * list_->sizeHintForRow(0) + frame;
    const QRect under = box_->geometry();
    // As wide as its longest line, within the window: the list ends at its
    // right edge (a line longer than the window is cut there).
    const int room = list_->parentWidget()->width();
    // The width is the largest of the box's width, the smallest list width and the widest line
    // with its frame, then capped at the client's width.
    const int width = std::min(
        std::max({under.width(), Px(kListWidth), list_->sizeHintForColumn(0) + frame}), room);
    // The list stays under the box's left edge unless that would run past the right edge. For
    // example, with room 800, width 600 and the box at 400, left = min(400, 200) = 200; it never
    // goes below 0.
    const int left = std::max(0, std::min(under.left(), room - width));
    list_->setGeometry(left, under.bottom() + 1, width, height);
    list_->show();
    list_->raise();
}

void SearchBox::Choose(int row) {
    // This rejects -1 (no current row) and any row beyond hits_.
    if (row < 0 || row >= static_cast<int>(hits_.size())) {
        return;
    }
    const SearchHit hit = hits_[static_cast<std::size_t>(row)];
    list_->hide();
    {
        // Blocking signals keeps the handlers on the box's signals from running for this change of
        // text.
        const QSignalBlocker quiet(box_);
        box_->setText(ToQString(hit.Name));
    }
    // The mark and the centred view are already in state_ when ViewMoved is called.
    state_.FoundPlace = hit.Position;
    (void)CentreViewOn(state_, hit.Position);
    shell_.ViewMoved();
    shell_.Chosen(hit);
    shell_.KeysToMap();
}

void SearchBox::Clear() {
    hits_.clear();
    list_->hide();
    // An empty box with no mark calls no shell callback.
    if (state_.FoundPlace) {
        state_.FoundPlace.reset();
        shell_.ViewMoved();
    }
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the box are handled; every other event passes on unchanged.
    if (watched != box_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            // Arrows are consumed even with no list, so the line edit's cursor doesn't move. The
            // clamp stops at the ends instead of wrapping: Up on row 0 stays on row 0.
            if (list_->isVisible() && !hits_.empty()) {
                const int step = key->key() == Qt::Key_Down ? 1 : -1;
                const int last = static_cast<int>(hits_.size()) - 1;
                list_->setCurrentRow(std::clamp(list_->currentRow() + step, 0, last));
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With the list open, Return chooses the current row; with it closed, non-blank text
            // is searched again, which reopens the list.
            if (list_->isVisible()) {
                Choose(list_->currentRow());
            } else if (!box_->text().trimmed().isEmpty()) {
                Find(box_->text());
            }
            return true;
        case Qt::Key_Escape:
            // The first Escape only closes the list. A second one empties the box, and through
            // textChanged that runs Clear and drops the mark.
            if (list_->isVisible()) {
                list_->hide();
            } else {
                box_->clear();
            }
            shell_.KeysToMap();
            return true;
        default:
            return false;
    }
}

}  // namespace quorvel::viewer::app
