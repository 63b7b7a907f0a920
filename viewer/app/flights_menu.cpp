/*
 * Builds the Flights menu with its one logbook item, and creates the logbook window on the item's
 * first trigger, reusing it afterwards. The current language is kept so that a window created
 * later starts in it. Language changes and newly logged flights reach the window only once it
 * exists.
 */
#include "viewer/app/flights_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "viewer/app/logbook_window.h"

namespace quorvel::viewer::app {

FlightsMenu::FlightsMenu(QMenuBar& bar, QMenu* before, QWidget& window, record::Recorder* recorder,
                         LogbookDialogs dialogs, ShowOnMap showOnMap)
    : window_(window),
      recorder_(recorder),
      dialogs_(std::move(dialogs)),
      showOnMap_(std::move(showOnMap)),
      menu_(new QMenu(&bar)),
      item_(menu_->addAction(QString())) {
    menu_->setObjectName("mnu_Flights");
    menu_->menuAction()->setObjectName("mnu_Flights");
    item_->setObjectName("mnu_Logbook");
    item_->setEnabled(recorder_ != nullptr);
    // With no menu to go before, the menu is added at the end of the bar.
    bar.insertMenu(before ? before->menuAction() : nullptr, menu_);
    QObject::connect(item_, &QAction::triggered, menu_, [this] { OpenLogbook(); });
    // Titles and texts are set at once, in English until the window passes its language.
    ShowLanguage(language_);
}

void FlightsMenu::ShowLanguage(Language language) {
    language_ = language;
    const bool german = language == Language::German;
    menu_->setTitle(german ? "Flüge" : "Flights");
    item_->setText(german ? "Flugbuch …" : "Logbook …");
    if (logbook_) {
        logbook_->ShowLanguage(language);
    }
}

void FlightsMenu::FlightLogged() {
    if (logbook_) {
        logbook_->FlightsChanged();
    }
}

void FlightsMenu::OpenLogbook() {
    if (!recorder_) {
        return;
    }
    if (!logbook_) {
        // Parented to the main window; logbook_ is a QPointer, so once that window is destroyed
        // the next trigger builds a new one.
        logbook_ = new LogbookWindow(*recorder_, dialogs_, showOnMap_, language_, &window_);
    }
    logbook_->show();
    logbook_->raise();
    logbook_->activateWindow();
}

}  // namespace quorvel::viewer::app
