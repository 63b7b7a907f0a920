/*
 * Builds the state menu, the tool bar's button and the line over the map that names the shown
 * state. Fill rebuilds the menu from state_.ComboLand.Entries, and each item carries its TypNr and
 * calls Choose. Choose and Leave change the ViewerState through ShowStateView and LeaveStateView,
 * then call the window's shown_ callback. After that, ShowView brings the check marks, the leave
 * item and the line in step with state_.StateShown. An event filter on picture1 keeps the line as
 * wide as the map when the map is resized.
 */
#include "viewer/app/state_chooser.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>

#include "qtshared/design_fonts.h"
#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "viewer/app/window_controls.h"
#include "viewer/core/layers/state_list.h"
#include "viewer/core/layers/state_view.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// After the search box, at the right end of the tool bar's row.
constexpr double kButtonLeft = 8460;

QString MenuTitle(Language language) {
    return language == Language::German ? QString::fromUtf8("Bundesland") : QString("State");
}

QString ChooseText(Language language) {
    return language == Language::German ? QString::fromUtf8("Bundesland wählen …")
                                        : QString::fromUtf8("Choose state …");
}

QString LeaveItemText(Language language) {
    return language == Language::German ? QString::fromUtf8("Landesansicht verlassen")
                                        : QString("Leave state view");
}

}  // namespace

// The menu hangs under viewMenu, and the group and leave item under the menu; the button sits on
// client, while the line with its label and button sits on picture1.
StateChooser::StateChooser(ViewerState& state, QWidget* client, QWidget* picture1, QMenu& viewMenu,
                           QAction& chooseCountry, std::function<void(bool left)> shown)
    : QObject(client),
      state_(state),
      shown_(std::move(shown)),
      chooseCountry_(chooseCountry),
      menu_(new QMenu(&viewMenu)),
      group_(new QActionGroup(menu_)),
      leave_(new QAction(menu_)),
      button_(new QToolButton(client)),
      line_(new QFrame(picture1)),
      text_(new QLabel(line_)),
      leaveButton_(new QPushButton(line_)) {
    menu_->setObjectName("mnu_States");
    menu_->menuAction()->setObjectName("mnu_StatesMenu");
    leave_->setObjectName("mnu_LeaveStateView");
    viewMenu.addSeparator();
    viewMenu.addMenu(menu_);
    // Connected once here; Fill adds this same action back at the menu's end after every rebuild.
    connect(leave_, &QAction::triggered, this, [this] { Leave(); });

    button_->setObjectName("cmd_ChooseState");
    button_->setGeometry(PxRect(kButtonLeft, 10, 315, 315));
    button_->setIcon(QIcon(BuiltInPicture("cmd_ChooseState")));
    // The icon takes the button's whole size, so the square button shows nothing but the picture.
    button_->setIconSize(button_->size());
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setMenu(menu_);
    // A click anywhere on the button opens the list at once, with no separate arrow to press.
    button_->setPopupMode(QToolButton::InstantPopup);
    // The item where it stands opens the same list under the tool bar's
    // button, never a box of its own over the map.
    connect(&chooseCountry_, &QAction::triggered, this, [this] { menu_->popup(PopupPlace()); });

    line_->setObjectName("frmStateView");
    line_->setFrameShape(QFrame::StyledPanel);
    line_->setAutoFillBackground(true);
    QPalette paper = line_->palette();
    paper.setColor(QPalette::Window, QColor(255, 245, 200));
    line_->setPalette(paper);
    text_->setObjectName("lblStateView");
    text_->setFont(qtshared::DesignFont("MS Sans Serif", 8.25, false));
    // A narrow window folds the line rather than cutting it.
    text_->setWordWrap(true);
    leaveButton_->setObjectName("cmd_LeaveStateView");
    leaveButton_->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(line_);
    row->setContentsMargins(6, 2, 2, 2);
    row->addWidget(text_, 1);
    row->addWidget(leaveButton_);
    connect(leaveButton_, &QPushButton::clicked, this, [this] { Leave(); });
    line_->hide();
    picture1->installEventFilter(this);
    LanguageChanged();
}

// Under the tool bar's button while the window shows it whole; in a window
// too narrow for it, where the item was chosen.
QPoint StateChooser::PopupPlace() const {
    // The button's geometry must lie wholly inside its parent's rectangle; if the client is
    // narrower than the button's right edge, the list opens at the mouse pointer instead.
    if (button_->parentWidget()->rect().contains(button_->geometry())) {
        return button_->mapToGlobal(QPoint(0, button_->height()));
    }
    return QCursor::pos();
}

void StateChooser::Fill() {
    // Old items are cleared and dropped from the group, so the group holds only this fill's items,
    // which are the ones ShowView walks.
    menu_->clear();
    for (QAction* item : group_->actions()) {
        group_->removeAction(item);
    }
    for (const StateEntry& entry : state_.ComboLand.Entries) {
        QAction* item = menu_->addAction(ToQString(entry.Name));
        item->setCheckable(true);
        // The TypNr kept as data is what ShowView compares with StateShown->TypNr to set the check
        // mark.
        item->setData(entry.TypNr);
        group_->addAction(item);
        // The number is captured by value, so the item does not depend on the entries list after
        // this loop.
        const std::int32_t typNr = entry.TypNr;
        connect(item, &QAction::triggered, this, [this, typNr] { Choose(typNr); });
    }
    menu_->addSeparator();
    menu_->addAction(leave_);
    // The menu, its item in the View menu and the button are enabled or disabled together.
    const bool offered = StateViewOffered(state_);
    chooseCountry_.setEnabled(offered);
    menu_->menuAction()->setEnabled(offered);
    button_->setEnabled(offered);
    // Marks a state that is already shown in the freshly built list.
    ShowView();
}

void StateChooser::Choose(std::int32_t typNr) {
    (void)ShowStateView(state_, typNr);
    shown_(false);
    ShowView();
}

void StateChooser::Leave() {
    // With no state shown there is nothing to leave, so no repaint is asked for.
    if (!state_.StateShown) {
        return;
    }
    // The state is left before the callback runs, so the redraw no longer sees the state's
    // objects.
    LeaveStateView(state_);
    shown_(true);
    ShowView();
}

void StateChooser::LanguageChanged() {
    const Language language = state_.Language;
    menu_->setTitle(MenuTitle(language));
    button_->setToolTip(ChooseText(language));
    leave_->setText(LeaveItemText(language));
    leaveButton_->setText(ToQString(LeaveStateViewText(language)));
    ShowView();
}

void StateChooser::ShowView() {
    const std::optional<StateView>& shown = state_.StateShown;
    for (QAction* item : group_->actions()) {
        // With nothing shown, every item is unchecked.
        item->setChecked(shown && item->data().toInt() == shown->TypNr);
    }
    leave_->setEnabled(shown.has_value());
    // The text is set even while the line is hidden, so it is current when the line next appears.
    text_->setText(ToQString(StateViewLine(state_, state_.Language)));
    line_->setVisible(shown.has_value());
    if (shown) {
        PlaceLine();
        // Raised so that the line stays above the map's other children.
        line_->raise();
    }
}

// Across the top of the map, as wide as the view.
void StateChooser::PlaceLine() {
    const int width = line_->parentWidget()->width();
    // With word wrap the layout gives a height for the width; if it returns none (not above 0),
    // the size hint's height is used.
    const int height = line_->heightForWidth(width);
    line_->setGeometry(0, 0, width, height > 0 ? height : line_->sizeHint().height());
}

bool StateChooser::eventFilter(QObject* watched, QEvent* event) {
    // A hidden line is placed by ShowView when it next appears, so resizes are ignored while it is
    // hidden.
    if (event->type() == QEvent::Resize && line_->isVisible()) {
        PlaceLine();
    }
    // The event always goes on to picture1; the filter never swallows it.
    return QObject::eventFilter(watched, event);
}

void FillHiddenChooser(const ViewerState& state, QComboBox& chooser) {
    chooser.clear();
    for (const StateEntry& entry : state.ComboLand.Entries) {
        chooser.addItem(ToQString(entry.Name), entry.TypNr);
    }
    // An index of -1 selects nothing, which lets the placeholder show.
    chooser.setCurrentIndex(-1);
    chooser.setPlaceholderText(ToQString(state.ComboLand.Text));
}

}  // namespace quorvel::viewer::app
