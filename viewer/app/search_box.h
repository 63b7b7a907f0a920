#pragma once
// Finding a city, airfield or obstacle by name (place_search.h): a box at the
// right end of the tool bar's row, reached with Ctrl+F or the View menu's
// item, that lists the best places below it at every keystroke. Choosing one
// (a click, or Return for the one picked with the arrow keys, the first by
// default) centres the view on it and marks it (ViewerState::FoundPlace);
// Escape closes the list, or, with the list closed, empties the box and takes
// the mark away. A choice and Escape leave the box: the keys go back to the
// map.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QObject>
#include <functional>
#include <vector>

#include "viewer/core/search/place_search.h"

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

// What the window does after a choice.
struct SearchShell {
    // The view was centred on the place: the scroll bars, the canvas and the
    // mark; the view no longer follows the aircraft.
    std::function<void()> ViewMoved;
    // The facts of the place chosen.
    std::function<void(const SearchHit& hit)> Chosen;
    // The box is left: the map takes the keys again.
    std::function<void()> KeysToMap;
};

class SearchBox final : public QObject {
  public:
    // The box and its list go on client; the item at the end of menu.
    SearchBox(ViewerState& state, QWidget* client, QMenu& menu, SearchShell shell);

    // Ctrl+F: the box takes the keys, its text selected.
    void Open();
    // The window's language changed: the item's caption, the box's hint and
    // the list in the new language.
    void LanguageChanged();
    // The database's rows changed (the encryption command): the next search
    // reads them again.
    void DatabaseChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Find(const QString& text);
    void ShowHits();
    void Choose(int row);
    void Clear();

    ViewerState& state_;
    SearchShell shell_;
    QLineEdit* box_;
    QListWidget* list_;
    QAction* item_;
    PlaceSearch search_;
    std::vector<SearchHit> hits_;
};

}  // namespace quorvel::viewer::app
