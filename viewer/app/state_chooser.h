#pragma once
// The state view as the window offers it: the database's states as a menu
// (mnu_States) in the View menu, also opened by the tool bar's button
// cmd_ChooseState at the right end of the row and by mnu_chooseCountry
// where it stands; choosing a state shows its objects, centres the view on
// them and shows a line over the map that names the state, with a button
// that leaves the view (and an item of the menu that does the same).

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace quorvel::viewer {
struct ViewerState;
}

namespace quorvel::viewer::app {

class StateChooser final : public QObject {
  public:
    // shown: the window's repaint after a state was shown (false) or the
    // view was left (true: the markers are to be drawn again without it).
    StateChooser(ViewerState& state, QWidget* client, QWidget* picture1, QMenu& viewMenu,
                 QAction& chooseCountry, std::function<void(bool left)> shown);

    // The states of state.ComboLand as the menu's items; offered while there
    // are any.
    void Fill();
    void Choose(std::int32_t typNr);
    void Leave();
    // Texts in the window's language.
    void LanguageChanged();
    // The line and the check marks as the state is.
    void ShowView();

  protected:
    // Picture1's resize: the line keeps the view's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceLine();
    QPoint PopupPlace() const;

    ViewerState& state_;
    std::function<void(bool left)> shown_;
    QAction& chooseCountry_;
    QMenu* menu_;
    QActionGroup* group_;
    QAction* leave_;
    QToolButton* button_;
    QFrame* line_;
    QLabel* text_;
    QPushButton* leaveButton_;
};

// The design's hidden chooser ComboLand holds the same states, each with its
// TypNr, none chosen, the database's prompt as placeholder; an entry chosen
// there is shown by Choose (window_commands.h).
void FillHiddenChooser(const ViewerState& state, QComboBox& chooser);

}  // namespace quorvel::viewer::app
