// Scenery sets in the window: the built-in ones, a set saved from the
// current switches, renamed, deleted and applied, all through the menu and
// its dialogs as a user would, the dialogs answered by a timer.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app_window_fixture.h"
#include "manager/app/notice_area.h"
#include "manager/core/catalogue.h"
#include "settings/settings.h"

namespace quorvel::manager::app::testing {
namespace {

// Answers the modal dialogs that open next, in this order, each by the
// objectName it must have.
class Answers {
  public:
    using Step = std::pair<QString, std::function<void(QWidget&)>>;

    // The 20 ms timer runs as long as this object lives, so a test puts it in a block around
    // Trigger and the polling ends with the block. Its ticks must come while Trigger is still
    // running: the tests check AllGiven right after Trigger, so each dialog is answered inside the
    // event loop that keeps that dialog open.
    explicit Answers(std::deque<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    // True once every step was taken. A step whose dialog never became the active modal widget, or
    // had another objectName, stays in the queue and keeps this false.
    bool AllGiven() const { return steps_.empty(); }

  private:
    // Takes at most one step per tick, and only when the active modal widget bears the front
    // step's objectName. Until the deferred answer runs, the widget answered last is still the
    // active modal one, and last_ keeps a next step with the same objectName from being taken for
    // it. The same widget can be answered again once another dialog came between, as SetsDialog is
    // in the rename test.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_.empty() || modal == nullptr || modal == last_ ||
            modal->objectName() != steps_.front().first) {
            return;
        }
        last_ = modal;
        // Moved out before pop_front destroys the step.
        auto act = std::move(steps_.front().second);
        steps_.pop_front();
        // Later, not here: an answer that opens a dialog of its own waits in
        // it, and a timer doesn't fire again while its own handler runs.
        QTimer::singleShot(0, modal, [modal, act = std::move(act)] { act(*modal); });
    }

    // The front step names the next dialog expected.
    std::deque<Step> steps_;
    QTimer timer_;
    // Only compared with the active modal widget, never dereferenced.
    QWidget* last_ = nullptr;
};

// The static_cast needs the SetNameDialog to be a QInputDialog. The text goes in as given, spaces
// and all; the window does the trimming, as the stored key "North & coast" for the name "  North &
// coast " shows.
Answers::Step Name(const char* name) {
    return {"SetNameDialog", [name](QWidget& dialog) {
                auto& input = static_cast<QInputDialog&>(dialog);
                input.setTextValue(QString::fromUtf8(name));
                input.accept();
            }};
}

// Finds the button by its objectName, e.g. cmdSetClose, and clicks it as the mouse would.
Answers::Step Press(const char* dialogName, const char* button) {
    return {dialogName, [button](QWidget& dialog) {
                dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            }};
}

// The dialog must be a QMessageBox that holds a standard Yes button.
Answers::Step Yes(const char* dialogName) {
    return {dialogName, [](QWidget& dialog) {
                auto& box = static_cast<QMessageBox&>(dialog);
                box.button(QMessageBox::Yes)->click();
            }};
}

class SetsTest : public ManagerWindowTest {
  protected:
    // The Sets menu, found by objectName among the window's children.
    QMenu& SetsMenu() const { return *window_->findChild<QMenu*>("mnu_Sets"); }
    // Emitting aboutToShow by hand makes the menu rebuild its items as it does when a user opens
    // it. Only items named mnu_Set_ followed by a name are stored sets, so built-in items such as
    // mnu_SetAllOn are left out.
    QStringList StoredSetItems() const {
        QMetaObject::invokeMethod(&SetsMenu(), "aboutToShow");
        QStringList items;
        for (const QAction* item : SetsMenu().actions()) {
            if (item->objectName().startsWith("mnu_Set_")) {
                items << item->text();
            }
        }
        return items;
    }
    // One character per area in catalogue order, 16 states then 6 add-ons; with only BY and VD2 on
    // it reads 0100000000000000010000. A flag other than 0 or 1 prints all of its characters, e.g.
    // -1 as two.
    std::string Flags() const {
        std::string flags;
        for (const auto flag : window_->State().AreaFlag) {
            flags += std::to_string(flag);
        }
        return flags;
    }
};

// All off changes the flags, the pictures and CONFIG at once, but the files only at Save, where
// Bayern_01.bgl becomes Bayern_01.zq, its off form.
TEST_F(SetsTest, AllOffAndAllOnSwitchEveryAreaAndSaveFollows) {
    WriteConfig({{"BY", "1"}, {"VD1", "1"}});
    Open();
    Trigger("mnu_SetAllOff");
    EXPECT_EQ(Flags(), std::string(kAreaCount, '0'));
    EXPECT_EQ(Stored("CONFIG", "BY"), "0");
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern_hi.gif"));
    EXPECT_TRUE(ShowsImage("ImgVD1", "no.gif"));
    EXPECT_EQ(Picture("lblStatus").text(), "Set \"All off\" applied: Save switches the files.");
    EXPECT_TRUE(Exists(StateFile("Bayern_01.bgl"))) << "the files wait for a save";
    ClickCentreOf("ImgSave");
    EXPECT_TRUE(Exists(StateFile("Bayern_01.zq")));

    Trigger("mnu_SetAllOn");
    EXPECT_EQ(Flags(), std::string(kAreaCount, '1'));
    EXPECT_EQ(Stored("CONFIG", "Havelflug"), "1");
    EXPECT_TRUE(ShowsImage("ImgBW", "Baden-Wuerttemberg.gif"));
    EXPECT_FALSE(window_->Notices().Shows("noticeSetFolders")) << "every folder is there";
}

TEST_F(SetsTest, TheCurrentSwitchesAreSavedAsANamedSetAndAppliedLater) {
    WriteConfig({{"SH", "1"}, {"HH", "1"}, {"MV", "1"}});
    Open();
    {
        Answers answers({Name("  North & coast ")});
        Trigger("mnu_SetSave");
        EXPECT_TRUE(answers.AllGiven());
    }
    // The leading and trailing spaces are gone and the ampersand stays in the key; the areas are
    // stored in key order, HH,MV,SH, not in the order the config listed them.
    EXPECT_EQ(Stored("Sets", "North & coast"), "HH,MV,SH");
    EXPECT_EQ(StoredSetItems(), QStringList{"North && coast"}) << "no mnemonic in a set's name";

    Trigger("mnu_SetAllOff");
    // The action's objectName keeps the name as stored, with a single ampersand, while its text
    // doubles it.
    QAction* north = window_->findChild<QAction*>("mnu_Set_North & coast");
    ASSERT_NE(north, nullptr);
    north->trigger();
    // Applied after All off: the set's areas are on, and BY, which is not in the set, stays off.
    EXPECT_EQ(window_->State().AreaFlag[*AreaIndex("SH")], 1);
    EXPECT_EQ(window_->State().AreaFlag[*AreaIndex("BY")], 0);
    EXPECT_TRUE(ShowsImage("ImgHH", "Hamburg.gif"));

    // The same name again: a question first, then the set is replaced.
    ClickCentreOf("ImgBY");
    {
        // A name that differs only in case counts as the same set. The replace question comes, the
        // stored key keeps its first spelling, and its value now includes BY.
        Answers answers({Name("north & COAST"), Yes("SetReplaceQuestion")});
        Trigger("mnu_SetSave");
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(Stored("Sets", "North & coast"), "BY,HH,MV,SH");
    // Replaced, not added: there is still one item.
    EXPECT_EQ(StoredSetItems().size(), 1);
}

TEST_F(SetsTest, ANameASetCantHaveIsRefusedWithItsReasonAndAskedAgain) {
    WriteConfig({{"BY", "1"}, {"Language", "de"}});
    Open();
    QString told;
    // The first name is the German name of the built-in All on set. The problem box is read and
    // closed, the name dialog opens again and gets the third step. told is set inside Trigger,
    // before the checks read it.
    Answers answers({Name("Alle ein"),
                     {"SetProblem",
                      [&told](QWidget& box) {
                          told = static_cast<QMessageBox&>(box).text();
                          static_cast<QMessageBox&>(box).accept();
                      }},
                     Name("Süden")});
    Trigger("mnu_SetSave");
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(told, QString::fromUtf8("Dieser Name gehört einem eingebauten Set."));
    EXPECT_EQ(Stored("Sets", "Süden"), "BY");
}

TEST_F(SetsTest, SetsAreRenamedAndDeletedInTheirDialog) {
    WriteConfig({{"BY", "1"}});
    ASSERT_TRUE(settings::WriteSetting("Sets", "Gliding", "BY", config_.string()).ok());
    ASSERT_TRUE(settings::WriteSetting("Sets", "North", "SH,HH", config_.string()).ok());
    Open();
    QString areas;
    Answers answers({
        {"SetsDialog",
         [&areas](QWidget& dialog) {
             // Row 1 is North, as the expected areas line shows; the label is read before the
             // rename changes the list.
             dialog.findChild<QListWidget*>("lstSets")->setCurrentRow(1);
             areas = dialog.findChild<QLabel*>("lblSetAreas")->text();
             dialog.findChild<QPushButton*>("cmdSetRename")->click();
         }},
        Name("Northern coast"),
        {"SetsDialog",
         [](QWidget& dialog) {
             dialog.findChild<QListWidget*>("lstSets")->setCurrentRow(0);
             dialog.findChild<QPushButton*>("cmdSetDelete")->click();
         }},
        Yes("SetDeleteQuestion"),
        Press("SetsDialog", "cmdSetClose"),
    });
    // All five steps run inside this one Trigger. The SetsDialog stays open under the name dialog
    // and the delete question, and gets its second and third steps after each of them closes.
    Trigger("mnu_SetManage");
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(areas, "Switched on: Hamburg, Schleswig-Holstein");
    EXPECT_EQ(settings::ReadSettingKeys("Sets", config_.string()),
              std::vector<std::string>{"Northern coast"});
    // The renamed set keeps its areas, written back in key order as HH,SH, though they were stored
    // as SH,HH.
    EXPECT_EQ(Stored("Sets", "Northern coast"), "HH,SH");
}

// addonFolders_[1] is VD2's folder. Its PATH entry still names it, so the folder is missing, not
// unset.
TEST_F(SetsTest, ASetNamingAMissingFolderStillAppliesAndSaysWhichFoldersAreMissing) {
    WriteConfig({{"BY", "0"}});
    ASSERT_TRUE(settings::WriteSetting("Sets", "Valdora", "VD1,VD2,BY", config_.string()).ok());
    std::filesystem::remove_all(addonFolders_[1]);
    Open();
    // The set's item exists only once the menu is about to show, so the signal is sent before
    // findChild.
    QMetaObject::invokeMethod(&SetsMenu(), "aboutToShow");
    window_->findChild<QAction*>("mnu_Set_Valdora")->trigger();
    // The missing folder doesn't stop the flag: VD2 is on like BY.
    EXPECT_EQ(window_->State().AreaFlag[*AreaIndex("VD2")], 1);
    EXPECT_EQ(window_->State().AreaFlag[*AreaIndex("BY")], 1);
    ASSERT_TRUE(window_->Notices().Shows("noticeSetFolders"));
    EXPECT_EQ(ReadableText(*Control("noticeSetFolders").findChild<QLabel*>("text")),
              "Set \"Valdora\" applied. The folder is missing or not set for: Valdora 2. A save "
              "can't switch their files.");
    auto* action = Control("noticeSetFolders").findChild<QPushButton*>("action");
    EXPECT_EQ(action->text(), "Add-on folders");
    // The notice's button leads to the add-on page, Frame2.
    action->click();
    EXPECT_TRUE(Control("Frame2").isVisible()) << "the command shows the folders";

    Trigger("mnu_SetAllOff");
    EXPECT_FALSE(window_->Notices().Shows("noticeSetFolders")) << "nothing missing is on";
}

TEST_F(SetsTest, TheMenuSpeaksTheWindowsLanguageAndEveryItemHasItsKey) {
    WriteConfig({{"BY", "1"}, {"Language", "de"}});
    Open();
    // The menu's title stays &Sets in German too; each item text carries its own mnemonic mark.
    EXPECT_EQ(SetsMenu().title(), "&Sets");
    EXPECT_EQ(window_->findChild<QAction*>("mnu_SetAllOn")->text(), "Alle &ein");
    EXPECT_EQ(window_->findChild<QAction*>("mnu_SetManage")->text(),
              QString::fromUtf8("Sets &umbenennen oder löschen..."));
    Trigger("mnu_SetAllOn");
    EXPECT_EQ(Picture("lblStatus").text(),
              QString::fromUtf8("Set „Alle ein“ angewendet: Speichern schaltet die Dateien um."));
    // The status line is made again for the set last applied when the language changes: the same
    // All on set, now in English.
    Trigger("mnu_Lang_en");
    EXPECT_EQ(window_->findChild<QAction*>("mnu_SetAllOff")->text(), "All o&ff");
    EXPECT_EQ(Picture("lblStatus").text(), "Set \"All on\" applied: Save switches the files.");
    // Each built-in item keeps an ampersand, so each can be reached by key in this language.
    for (const char* item : {"mnu_SetAllOn", "mnu_SetAllOff", "mnu_SetSave", "mnu_SetManage"}) {
        EXPECT_TRUE(window_->findChild<QAction*>(item)->text().contains('&')) << item;
    }
}

// One CONFIG entry of "1" per catalogue row, states and add-ons alike.
std::vector<std::pair<std::string, std::string>> EveryAreaOn() {
    std::vector<std::pair<std::string, std::string>> all;
    for (const AreaRow& row : AreaCatalogue) {
        all.emplace_back(row.key, "1");
    }
    return all;
}

struct KindCase {
    const char* item;
    const char* german;
    const char* english;
    const char* flagsAfter;  // from every area on: 16 states, then the 6 add-ons
};

// "All on" and "All off" of one kind change that kind alone.
TEST_F(SetsTest, TheStatesAndTheOtherAddonsHaveTheirOwnAllOnAndAllOff) {
    // The cases share the window's state and run in order. Each expected string follows from the
    // one before, starting from every area on; after states off, then add-ons off, all 22 flags
    // are 0.
    WriteConfig(EveryAreaOn());
    Open();
    const KindCase cases[] = {
        {"mnu_SetStatesOff", "Alle Bundesländer aus", "All states off", "0000000000000000111111"},
        {"mnu_SetAddonsOff", "Alle anderen Addons aus", "All other add-ons off",
         "0000000000000000000000"},
        {"mnu_SetStatesOn", "Alle Bundesländer ein", "All states on", "1111111111111111000000"},
        {"mnu_SetAddonsOn", "Alle anderen Addons ein", "All other add-ons on",
         "1111111111111111111111"},
    };
    for (const KindCase& c : cases) {
        Trigger(c.item);
        EXPECT_EQ(Flags(), c.flagsAfter) << c.item;
        EXPECT_EQ(Picture("lblStatus").text(),
                  QString("Set \"%1\" applied: Save switches the files.").arg(c.english));
    }
    // After the last case, All other add-ons on, VD1 is stored and shown as on.
    EXPECT_EQ(Stored("CONFIG", "VD1"), "1");
    EXPECT_TRUE(ShowsImage("ImgVD1", "yes.gif"));
    // The texts are compared without their ampersands, whatever letter carries the mnemonic.
    Trigger("mnu_Lang_de");
    for (const KindCase& c : cases) {
        EXPECT_EQ(window_->findChild<QAction*>(c.item)->text().remove('&'), QString(c.german));
    }
    Trigger("mnu_Lang_en");
    for (const KindCase& c : cases) {
        EXPECT_EQ(window_->findChild<QAction*>(c.item)->text().remove('&'), QString(c.english));
    }
}

// The case of the report: a set of the states, applied after "All on",
// switches the states alone at Save; the add-ons' files stay as they were.
TEST_F(SetsTest, ASetOfThePreviousBuildSwitchesItsStatesAndLeavesTheAddonsAlone) {
    WriteConfig(EveryAreaOn());
    ASSERT_TRUE(
        settings::WriteSetting("Sets", "North only", "SH,HH,HB,NI,MV", config_.string()).ok());
    Open();
    QMetaObject::invokeMethod(&SetsMenu(), "aboutToShow");
    window_->findChild<QAction*>("mnu_Set_North only")->trigger();
    // Among the first 16 only the set's five states are on, and the six add-ons keep their 1s from
    // every area on.
    EXPECT_EQ(Flags(), "0000110110000010111111");
    ClickCentreOf("ImgSave");
    // At Save Bayern goes to its off form, .zq, Hamburg keeps .bgl, and Valdora 1's file in its
    // own folder is left as it was.
    EXPECT_TRUE(Exists(StateFile("Bayern_01.zq")));
    EXPECT_TRUE(Exists(StateFile("Hamburg_01.bgl")));
    EXPECT_TRUE(Exists(addonFolders_[0] / "vfr-0001.bgl")) << "Valdora 1 stays on";
    EXPECT_EQ(Stored("Sets", "North only"), "SH,HH,HB,NI,MV") << "the set itself unchanged";
}

TEST_F(SetsTest, ASetMadeOnTheStatesPageHoldsTheStatesAloneAndItsDialogSaysSo) {
    WriteConfig({{"SH", "1"}, {"HH", "1"}, {"VD1", "1"}});
    Open();
    {
        Answers answers({Name("North")});
        Trigger("mnu_SetSave");
        ASSERT_TRUE(answers.AllGiven());
    }
    // Saved from the states page, the one shown at start, the set holds only the states switched
    // on, in key order.
    EXPECT_EQ(Stored("Sets", "North"), "HH,SH") << "Valdora 1 is not in it";
    Trigger("mnu_SetAllOn");
    QMetaObject::invokeMethod(&SetsMenu(), "aboutToShow");
    window_->findChild<QAction*>("mnu_Set_North")->trigger();
    // Applied after All on: Hamburg and Schleswig-Holstein are on among the states, and every
    // add-on is still 1.
    EXPECT_EQ(Flags(), "0000010000000010111111") << "the add-ons stay on";

    QString states;
    QString addons;
    // [&] binds states and addons by reference; the lambda fills them inside the Trigger below.
    Answers answers({{"SetsDialog", [&](QWidget& dialog) {
                          states = dialog.findChild<QLabel*>("lblSetStates")->text();
                          addons = dialog.findChild<QLabel*>("lblSetAddons")->text();
                          dialog.findChild<QPushButton*>("cmdSetClose")->click();
                      }}});
    Trigger("mnu_SetManage");
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(states, "States on: Hamburg, Schleswig-Holstein; all others off");
    EXPECT_EQ(addons, "Other add-ons: not in this set, left as they are");
}

TEST_F(SetsTest, ASetMadeOnTheAddonPageHoldsEveryAreaAndSwitchesEachBack) {
    WriteConfig({{"BY", "1"}, {"VD2", "1"}});
    Open();
    // The add-on page is shown before saving, and a set saved there holds every area switched on,
    // states and add-ons alike.
    Trigger("mnu_OtherAddons");
    {
        Answers answers({Name("Bavaria")});
        Trigger("mnu_SetSave");
        ASSERT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(Stored("Sets", "Bavaria"), "BY,VD2");
    Trigger("mnu_SetAllOn");
    QMetaObject::invokeMethod(&SetsMenu(), "aboutToShow");
    window_->findChild<QAction*>("mnu_Set_Bavaria")->trigger();
    // Applied after All on, only BY and VD2 are 1: the set switches every other area off, VD1
    // among them.
    EXPECT_EQ(Flags(), "0100000000000000010000");
    EXPECT_TRUE(ShowsImage("ImgVD1", "no.gif"));

    // Every add-on off: the set names each area, so it still holds them.
    Trigger("mnu_SetAddonsOff");
    {
        Answers answers({Name("Bavaria alone")});
        Trigger("mnu_SetSave");
        ASSERT_TRUE(answers.AllGiven());
    }
    Trigger("mnu_SetAllOn");
    QMetaObject::invokeMethod(&SetsMenu(), "aboutToShow");
    window_->findChild<QAction*>("mnu_Set_Bavaria alone")->trigger();
    // Bavaria alone, saved with every add-on off, turns them all off again after All on.
    EXPECT_EQ(Flags(), "0100000000000000000000");
}

}  // namespace
}  // namespace quorvel::manager::app::testing
