#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "app_window_fixture.h"
#include "manager/core/catalogue.h"

namespace quorvel::manager::app::testing {
namespace {

struct PlaceCase {
    const char* control;
    QRect pixels;  // in its container
};

TEST_F(ManagerWindowTest, ControlsStandAtTheirPlaces) {
    WriteConfig({});
    Open();
    const PlaceCase cases[] = {
        {"Frame1", {8, 1, 497, 369}},        {"ImgBY", {102, 210, 137, 144}},
        {"ImgBE", {214, 120, 14, 10}},       {"ImgHB", {94, 98, 8, 7}},
        {"Image1", {467, 68, 11, 7}},        {"Image16", {467, 306, 11, 7}},
        {"Image17", {283, 61, 174, 256}},    {"lblSave", {304, 390, 65, 17}},
        {"lblClose", {400, 390, 65, 17}},    {"ImgSave", {296, 383, 77, 25}},
        {"ImgClose", {395, 383, 77, 25}},    {"MenuLeiste", {0, 376, 690, 42}},
        {"LblVD1", {8, 16, 153, 17}},        {"ImgVD1", {144, 19, 11, 7}},
        {"txtVDBremen", {16, 260, 425, 19}}, {"Command5", {456, 312, 25, 17}},
        {"Image18", {16, 24, 200, 99}},      {"Label3", {8, 347, 281, 17}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(Control(c.control).geometry(), c.pixels) << c.control;
    }
    EXPECT_EQ(Client().size(), QSize(515, 415));
    EXPECT_EQ(window_->centralWidget()->size(), QSize(515, 415)) << "no notice, no strip";
    EXPECT_EQ(window_->windowTitle(), "Quorvel Manager");
}

TEST_F(ManagerWindowTest, StartUpShowsTheStoredFlags) {
    // 2 can only come from a hand-edited file; it shows as on.
    WriteConfig({{"BY", "1"}, {"BW", "0"}, {"BE", "2"}, {"VD1", "1"}});
    Open();
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern.gif"));
    EXPECT_TRUE(ShowsImage("Image2", "yes.gif"));
    EXPECT_TRUE(ShowsImage("ImgBW", "Baden-Wuerttemberg_hi.gif"));
    EXPECT_TRUE(ShowsImage("Image1", "no.gif"));
    EXPECT_TRUE(ShowsImage("ImgBE", "Berlin.gif"));
    EXPECT_TRUE(ShowsImage("ImgVD1", "yes.gif"));
    EXPECT_TRUE(ShowsImage("ImgVD2", "no.gif"));
    EXPECT_TRUE(Control("Frame1").isVisible());
    EXPECT_FALSE(Control("Frame2").isVisible());
    EXPECT_FALSE(Control("Frame3").isVisible());
    EXPECT_EQ(TextBox("txtVD3").text().toStdString(), StoredFolder(addonFolders_[2]));
}

TEST_F(ManagerWindowTest, ClickOnOverlappingStatesGoesToTheTopmost) {
    WriteConfig({{"BE", "1"}, {"BB", "1"}, {"HB", "1"}, {"NI", "1"}});
    Open();
    // Berlin's centre lies inside Brandenburg's rectangle too.
    ClickCentreOf("ImgBE");
    EXPECT_EQ(Stored("CONFIG", "BE"), "0");
    EXPECT_EQ(Stored("CONFIG", "BB"), "1");
    EXPECT_TRUE(ShowsImage("ImgBE", "Berlin_hi.gif"));
    EXPECT_TRUE(ShowsImage("ImgBB", "Brandenburg.gif"));

    const QPoint frame = Control("Frame1").pos();
    ClickAt(frame + QPoint(233, 147));  // in Brandenburg, outside Berlin
    EXPECT_EQ(Stored("CONFIG", "BB"), "0");
    EXPECT_EQ(Stored("CONFIG", "BE"), "0");

    ClickCentreOf("ImgHB");
    EXPECT_EQ(Stored("CONFIG", "HB"), "0");
    EXPECT_EQ(Stored("CONFIG", "NI"), "1");
}

struct OutlineCase {
    const char* what;
    QPoint onPage;         // pixels on the state map page
    const char* expected;  // key of the state switched; empty: none
};

// The pictures' rectangles overlap widely; where they do, the state whose
// land lies under the pointer takes the click, not the one higher in the
// stack.
TEST_F(ManagerWindowTest, ClickGoesToTheStateWhoseOutlineHoldsThePointer) {
    std::vector<std::pair<std::string, std::string>> allOn;
    for (std::size_t area = 0; area < kStateCount; ++area) {
        allOn.emplace_back(AreaCatalogue[area].key, "1");
    }
    WriteConfig(allOn);
    Open();
    const OutlineCase cases[] = {
        {"north-western Bayern, in Hessen's rectangle", {127, 230}, "BY"},
        {"Bayern, in Baden-Wuerttemberg's rectangle", {138, 248}, "BY"},
        {"Nordrhein-Westfalen, in Hessen's rectangle", {80, 186}, "NW"},
        {"Brandenburg, in Sachsen-Anhalt's rectangle", {203, 130}, "BB"},
        {"Schleswig-Holstein, in Niedersachsen's rectangle", {139, 74}, "SH"},
        {"Sachsen-Anhalt, in Thueringen's rectangle", {178, 173}, "ST"},
        {"Berlin inside Brandenburg", {220, 125}, "BE"},
        {"Bremen inside Niedersachsen", {97, 101}, "HB"},
        {"Hamburg between its neighbours", {132, 83}, "HH"},
        {"the sea in Niedersachsen's rectangle", {47, 103}, ""},
        {"beyond the border in Nordrhein-Westfalen's rectangle", {28, 131}, ""},
    };
    const QPoint frame = Control("Frame1").pos();
    for (const OutlineCase& c : cases) {
        const auto before = window_->State().AreaFlag;
        ClickAt(frame + c.onPage);
        for (std::size_t area = 0; area < kStateCount; ++area) {
            const bool switched = AreaCatalogue[area].key == c.expected;
            EXPECT_EQ(window_->State().AreaFlag[area], switched ? 0 : before[area])
                << c.what << ": " << AreaCatalogue[area].key;
        }
        if (*c.expected != '\0') {
            ClickAt(frame + c.onPage);  // back on for the next case
        }
    }
}

TEST_F(ManagerWindowTest, TheOutlineFollowsThePictureShown) {
    WriteConfig({{"BY", "1"}, {"HE", "1"}});
    // A Hessen picture opaque all over its rectangle: now Hessen lies over
    // north-western Bayern.
    QImage solid(66, 91, QImage::Format_ARGB32);
    solid.fill(Qt::red);
    ASSERT_TRUE(
        solid.save(QString::fromStdString((program_ / "Images" / "Hessen.gif").string()), "PNG"));
    Open();
    ClickAt(Control("Frame1").pos() + QPoint(127, 230));
    EXPECT_EQ(Stored("CONFIG", "HE"), "0");
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
}

TEST_F(ManagerWindowTest, StateToggleChangesPicturesFlagAndConfig) {
    WriteConfig({{"BY", "1"}});
    Open();
    ClickCentreOf("ImgBY");
    EXPECT_EQ(window_->State().AreaFlag[1], 0);
    EXPECT_EQ(Stored("CONFIG", "BY"), "0");
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern_hi.gif"));
    EXPECT_TRUE(ShowsImage("Image2", "no.gif"));

    ClickCentreOf("ImgBY");
    EXPECT_EQ(window_->State().AreaFlag[1], 1);
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern.gif"));
    EXPECT_TRUE(ShowsImage("Image2", "yes.gif"));
    // Only clicks switch files' flags; the files wait for a save.
    EXPECT_TRUE(Exists(StateFile("Bayern_01.bgl")));
}

TEST_F(ManagerWindowTest, PicturesAreReadFromTheirFilesAtEveryUse) {
    WriteConfig({{"BY", "1"}, {"BW", "1"}});
    Open();
    ClickCentreOf("ImgBW");
    ASSERT_TRUE(ShowsImage("Image1", "no.gif"));
    // A picture file replaced while the program runs shows at its next use.
    const auto images = program_ / "Images";
    // Removed first: MinGW's copy_file refuses to overwrite a file.
    std::filesystem::remove(images / "no.gif");
    std::filesystem::copy_file(images / "yes.gif", images / "no.gif");
    ClickCentreOf("ImgBY");
    EXPECT_TRUE(ShowsImage("Image2", "yes.gif"));
}

TEST_F(ManagerWindowTest, HandEditedFlagIsSwitchedOnByItsFirstClick) {
    WriteConfig({{"BY", "2"}});
    Open();
    ClickCentreOf("ImgBY");
    EXPECT_EQ(window_->State().AreaFlag[1], 1);
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern.gif"));
}

TEST_F(ManagerWindowTest, RightButtonDoesNotSwitchAState) {
    WriteConfig({{"BY", "1"}});
    Open();
    QWidget& by = Control("ImgBY");
    ClickAt(by.mapTo(&Client(), by.rect().center()), Qt::RightButton);
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
}

TEST_F(ManagerWindowTest, AddonToggleByLabelAndByIndicator) {
    WriteConfig({{"VD1", "0"}, {"VDBremen", "1"}});
    Open();
    Trigger("mnu_OtherAddons");
    ClickCentreOf("LblVD1");
    EXPECT_EQ(Stored("CONFIG", "VD1"), "1");
    EXPECT_TRUE(ShowsImage("ImgVD1", "yes.gif"));
    // The label lies over its indicator and takes the click.
    ClickCentreOf("ImgVDBremen");
    EXPECT_EQ(Stored("CONFIG", "VDBremen"), "0");
    EXPECT_TRUE(ShowsImage("ImgVDBremen", "no.gif"));
}

TEST_F(ManagerWindowTest, WithoutImagesTheBuiltInPicturesStay) {
    WriteConfig({{"BY", "1"}});
    std::filesystem::remove_all(program_ / "Images");
    Open();
    EXPECT_TRUE(Shows("ImgBY", ":/pictures/map_BY.png"));
    EXPECT_TRUE(Shows("Image2", ":/pictures/check.png"));
    ClickCentreOf("ImgBY");
    EXPECT_TRUE(Shows("ImgBY", ":/pictures/map_BY.png"));
    EXPECT_EQ(window_->State().AreaFlag[1], 0);
    EXPECT_EQ(Stored("CONFIG", "BY"), "0");
}

TEST_F(ManagerWindowTest, UnwritableConfigLeavesTheClickInMemory) {
    WriteConfig({{"BY", "1"}});
    Open();
    std::filesystem::remove(config_);
    std::filesystem::create_directory(config_);  // a folder can't be written as a file
    ClickCentreOf("ImgBY");
    EXPECT_EQ(window_->State().AreaFlag[1], 0);
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern_hi.gif"));
    Trigger("mnu_Lang_de");
    EXPECT_EQ(Control("lblSave").property("text").toString(), "Speichern");
}

struct LanguageCase {
    const char* stored;
    bool german;
};

TEST_F(ManagerWindowTest, OnlyExactlyDeGivesGermanAtStart) {
    const LanguageCase cases[] = {
        {"de", true}, {"DE", false}, {"en", false}, {"", false}, {"English", false}};
    for (const LanguageCase& c : cases) {
        WriteConfig({{"Language", c.stored}});
        Open();
        EXPECT_EQ(window_->findChild<QAction*>("mnu_Lang_de")->isChecked(), c.german) << c.stored;
        EXPECT_EQ(window_->findChild<QAction*>("mnu_Lang_en")->isChecked(), !c.german) << c.stored;
        EXPECT_EQ(window_->findChild<QMenu*>("mnu_program")->title(),
                  c.german ? "Programm" : "Program")
            << c.stored;
    }
}

TEST_F(ManagerWindowTest, LanguageChoiceSwitchesCaptionsMarksAndConfig) {
    WriteConfig({});
    Open();
    Trigger("mnu_Lang_de");
    EXPECT_EQ(Stored("CONFIG", "Language"), "de");
    EXPECT_TRUE(window_->findChild<QAction*>("mnu_Lang_de")->isChecked());
    EXPECT_FALSE(window_->findChild<QAction*>("mnu_Lang_en")->isChecked());
    EXPECT_EQ(window_->findChild<QMenu*>("mnu_Config")->title(), "Einstellungen");
    EXPECT_EQ(window_->findChild<QMenu*>("mnu_Language")->title(), "Sprache");
    EXPECT_EQ(window_->findChild<QAction*>("mnu_about")->text(), "Infos zu...");
    EXPECT_EQ(Picture("lblClose").text(), QString::fromUtf8("Schließen"));
    EXPECT_EQ(window_->findChild<QMenu*>("mnu_info")->title(), "?");

    Trigger("mnu_Lang_en");
    EXPECT_EQ(Stored("CONFIG", "Language"), "en");
    EXPECT_FALSE(window_->findChild<QAction*>("mnu_Lang_de")->isChecked());
    EXPECT_TRUE(window_->findChild<QAction*>("mnu_Lang_en")->isChecked());
    EXPECT_EQ(window_->findChild<QAction*>("mnu_deQuorvel")->text(), "Deaktivate scenery areas");
    EXPECT_EQ(window_->findChild<QAction*>("mnu_Lang_de")->text(), "German");
    EXPECT_EQ(Picture("lblSave").text(), "Save");
}

TEST_F(ManagerWindowTest, AboutPageLiesOverThePagesUntilTimer1Ticks) {
    WriteConfig({});
    Open();
    auto* timer1 = Control("Frame3").findChild<QTimer*>("Timer1");
    ASSERT_NE(timer1, nullptr);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 10000);

    Trigger("mnu_about");
    EXPECT_TRUE(Control("Frame3").isVisible());
    Trigger("mnu_OtherAddons");
    EXPECT_TRUE(Control("Frame2").isVisible());
    EXPECT_FALSE(Control("Frame1").isVisible());
    EXPECT_TRUE(Control("Frame3").isVisible()) << "the about page stays on top";
    QWidget* onTop = Client().childAt(QPoint(100, 100));
    EXPECT_TRUE(onTop == &Control("Frame3") || Control("Frame3").isAncestorOf(onTop));

    QMetaObject::invokeMethod(timer1, "timeout");
    EXPECT_FALSE(Control("Frame3").isVisible());
    EXPECT_TRUE(Control("Frame2").isVisible());
    EXPECT_TRUE(timer1->isActive()) << "Timer1 is never stopped";

    Trigger("mnu_deQuorvel");
    EXPECT_TRUE(Control("Frame1").isVisible());
    EXPECT_FALSE(Control("Frame2").isVisible());
    EXPECT_EQ(Control("Frame1").pos(), QPoint(8, 1));
}

TEST_F(ManagerWindowTest, SaveLabelColoursWhilePressedAndSavesInThePress) {
    WriteConfig({{"BY", "1"}});
    Open();
    ClickCentreOf("ImgBY");
    QLabel& save = Picture("lblSave");
    const QColor rest = save.palette().color(QPalette::WindowText);
    // Any mouse button saves.
    QTest::mousePress(&save, Qt::RightButton, {}, save.rect().center());
    EXPECT_TRUE(Exists(StateFile("Bayern_01.zq")));
    EXPECT_TRUE(Exists(StateFile("Bayern_effects.zq")));
    EXPECT_EQ(save.palette().color(QPalette::WindowText), QColor(255, 128, 0));
    QTest::mouseRelease(&save, Qt::RightButton, {}, save.rect().center());
    EXPECT_EQ(save.palette().color(QPalette::WindowText), rest);
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(ManagerWindowTest, SaveButtonPictureSaves) {
    WriteConfig({{"HH", "0"}});
    Open();
    ClickCentreOf("ImgSave");
    EXPECT_TRUE(Exists(StateFile("Hamburg_02.zq")));
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(ManagerWindowTest, CloseCommandsSaveThenEnd) {
    for (const char* command : {"lblClose", "ImgClose", "mnu_end"}) {
        WriteConfig({{"SN", "1"}});
        Open();
        ClickCentreOf("ImgSN");
        if (std::string(command) == "mnu_end") {
            Trigger(command);
        } else {
            ClickCentreOf(command);
        }
        EXPECT_TRUE(Exists(StateFile("Sachsen_01.zq"))) << command;
        EXPECT_FALSE(window_->isVisible()) << command;
        // Back on for the next command.
        std::filesystem::rename(StateFile("Sachsen_01.zq"), StateFile("Sachsen_01.bgl"));
        std::filesystem::rename(StateFile("Sachsen_02.zq"), StateFile("Sachsen_02.bgl"));
        std::filesystem::rename(StateFile("Sachsen_effects.zq"), StateFile("Sachsen_effects.bgl"));
    }
}

TEST_F(ManagerWindowTest, CloseLabelTurnsGreenOnPress) {
    WriteConfig({});
    Open();
    QLabel& close = Picture("lblClose");
    QTest::mousePress(&close, Qt::LeftButton, {}, close.rect().center());
    EXPECT_EQ(close.palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(ManagerWindowTest, CloseBoxEndsWithoutSwitchingFiles) {
    WriteConfig({{"BY", "1"}});
    Open();
    ClickCentreOf("ImgBY");
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(Exists(StateFile("Bayern_01.bgl")));
    EXPECT_FALSE(Exists(StateFile("Bayern_01.zq")));
    EXPECT_EQ(Stored("CONFIG", "BY"), "0") << "the click is stored all the same";
}

}  // namespace
}  // namespace quorvel::manager::app::testing
