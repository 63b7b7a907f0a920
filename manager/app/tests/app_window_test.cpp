/*
 * Checks the main window as the user meets it: control names and places, the pictures for the
 * stored flags, and map clicks hit-tested by each state's outline. It also covers add-on toggles,
 * built-in pictures where the image files fail, and notices on a config.ini that can't be used.
 * The rest covers the language chosen at start and by menu, the about page's timer, and saving and
 * closing. Each test gets a fresh install from the fixture; loops that call Open again reread
 * config.ini into a new window, while the files on disk carry over from one pass to the next.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app_window_fixture.h"
#include "manager/app/area_controls.h"
#include "manager/app/captions.h"
#include "manager/app/notice_area.h"
#include "manager/core/catalogue.h"
#include "qtshared/qt_text.h"
#include "testkit/file_bytes.h"

namespace quorvel::manager::app::testing {
namespace {

// The indicator's number is the catalogue index plus one, so BY, at index 1, has Image2, as the
// other tests use.
TEST(AreaControls, StatesHaveTheirMapPictureAndNumberedIndicator) {
    for (std::size_t area = 0; area < kStateCount; ++area) {
        EXPECT_EQ(std::string(kAreaControls[area].mapImage),
                  "Img" + std::string(AreaCatalogue[area].key));
        EXPECT_EQ(std::string(kAreaControls[area].indicator), "Image" + std::to_string(area + 1));
    }
}

// The names are checked as listed, with a capital Lbl for the first three and lbl for the rest.
TEST(AreaControls, AddonsHaveTheirLabelIndicatorBoxAndButton) {
    struct Expected {
        std::string_view label, indicator, textBox, button;
    };
    const Expected expected[] = {
        {"LblVD1", "ImgVD1", "txtVD1", "Command1"},
        {"LblVD2", "ImgVD2", "txtVD2", "Command2"},
        {"LblVD3", "ImgVD3", "txtVD3", "Command3"},
        {"lblVD4", "ImgVD4", "txtVD4", "Command4"},
        {"lblHavelflug", "ImgHavelflug", "txtHavelflug", "Command5"},
        {"lblVDBremen", "ImgVDBremen", "txtVDBremen", "Command6"},
    };
    for (std::size_t i = 0; i < kAddonCount; ++i) {
        const AreaControls& controls = kAreaControls[kStateCount + i];
        EXPECT_EQ(controls.label, expected[i].label);
        EXPECT_EQ(controls.indicator, expected[i].indicator);
        EXPECT_EQ(controls.textBox, expected[i].textBox);
        EXPECT_EQ(controls.chooserButton, expected[i].button);
    }
}

struct PlaceCase {
    const char* control;
    QRect pixels;  // in its container
};

TEST_F(ManagerWindowTest, ControlsStandAtTheirPlaces) {
    WriteConfig({{"BY", "1"}});
    Open();
    const PlaceCase cases[] = {
        {"Frame1", {8, 1, 497, 369}},        {"ImgBY", {102, 210, 137, 144}},
        {"ImgBE", {214, 120, 14, 10}},       {"ImgHB", {94, 98, 8, 7}},
        {"Image1", {467, 68, 11, 7}},        {"Image16", {467, 306, 11, 7}},
        {"Image17", {283, 61, 174, 256}},    {"lblSave", {304, 390, 65, 17}},
        {"lblClose", {400, 390, 65, 17}},    {"ImgSave", {296, 383, 77, 25}},
        {"ImgClose", {395, 383, 77, 25}},    {"MenuLeiste", {0, 376, 690, 42}},
        {"LblVD1", {8, 16, 153, 17}},        {"ImgVD1", {144, 19, 11, 7}},
        {"txtVDBremen", {16, 260, 433, 19}}, {"Command5", {456, 312, 25, 17}},
        {"Image18", {16, 24, 200, 99}},      {"Label3", {8, 347, 281, 17}},
    };
    // Label3 is compared by its top-left corner and height only, with a width of at least the
    // listed 281.
    for (const PlaceCase& c : cases) {
        const QRect shown = Control(c.control).geometry();
        if (std::string_view(c.control) == "Label3") {
            // An about line grows to hold its text in a wider font, never shrinks.
            EXPECT_EQ(shown.topLeft(), c.pixels.topLeft()) << c.control;
            EXPECT_EQ(shown.height(), c.pixels.height()) << c.control;
            EXPECT_GE(shown.width(), c.pixels.width()) << c.control;
            continue;
        }
        EXPECT_EQ(shown, c.pixels) << c.control;
    }
    EXPECT_EQ(Client().size(), QSize(515, 415));
    // The six folder boxes are alike, each ending before its button.
    for (const char* box :
         {"txtVD1", "txtVD2", "txtVD3", "txtVD4", "txtHavelflug", "txtVDBremen"}) {
        // The x and the width are checked apart from the table, for all six boxes.
        EXPECT_EQ(Control(box).x(), 16) << box;
        EXPECT_EQ(Control(box).width(), 433) << box;
    }
    EXPECT_EQ(window_->centralWidget()->size(), QSize(515, 415)) << "no notice, no strip";
    EXPECT_EQ(window_->windowTitle(), "Quorvel Manager");
}

TEST_F(ManagerWindowTest, StartUpShowsTheStoredFlags) {
    // 2 can only come from a hand-edited file; it shows as off, as Save
    // treats it (AFlagOtherThanOneShowsAsTheSaveTreatsIt).
    WriteConfig({{"BY", "1"}, {"BW", "0"}, {"BE", "2"}, {"VD1", "1"}});
    Open();
    // A map picture without _hi is the on form and one with _hi the off form; the indicators show
    // yes.gif or no.gif.
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern.gif"));
    EXPECT_TRUE(ShowsImage("Image2", "yes.gif"));
    EXPECT_TRUE(ShowsImage("ImgBW", "Baden-Wuerttemberg_hi.gif"));
    EXPECT_TRUE(ShowsImage("Image1", "no.gif"));
    EXPECT_TRUE(ShowsImage("ImgBE", "Berlin_hi.gif"));
    EXPECT_TRUE(ShowsImage("ImgVD1", "yes.gif"));
    EXPECT_TRUE(ShowsImage("ImgVD2", "no.gif"));
    EXPECT_TRUE(Control("Frame1").isVisible());
    EXPECT_FALSE(Control("Frame2").isVisible());
    EXPECT_FALSE(Control("Frame3").isVisible());
    // The text box shows the PATH entry as stored, with its final separator.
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
    // 233,147 is in Frame1's coordinates, and adding the frame's position turns it into a
    // client-area point for ClickAt.
    ClickAt(frame + QPoint(233, 147));  // in Brandenburg, outside Berlin
    EXPECT_EQ(Stored("CONFIG", "BB"), "0");
    EXPECT_EQ(Stored("CONFIG", "BE"), "0");

    // Bremen's centre lies in Niedersachsen's rectangle as well, yet only Bremen switches.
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
    // Every state is on, so a hit shows as exactly one flag going to 0.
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
        // The flags before the click. The expected state goes to 0 and every other keeps its
        // value; with an empty key no state matches, so nothing may change.
        const auto before = window_->State().AreaFlag;
        ClickAt(frame + c.onPage);
        for (std::size_t area = 0; area < kStateCount; ++area) {
            const bool switched = AreaCatalogue[area].key == c.expected;
            EXPECT_EQ(window_->State().AreaFlag[area], switched ? 0 : before[area])
                << c.what << ": " << AreaCatalogue[area].key;
        }
        // An empty key means no state was hit, so there is nothing to switch back.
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
    // Hessen.gif is written as a 66 x 91 PNG. QImage detects the format from the content, so the
    // window still loads it under the .gif name.
    solid.fill(Qt::red);
    ASSERT_TRUE(
        solid.save(QString::fromStdString((program_ / "Images" / "Hessen.gif").string()), "PNG"));
    Open();
    // This is the point of the first outline case, which goes to Bayern with the real picture.
    ClickAt(Control("Frame1").pos() + QPoint(127, 230));
    EXPECT_EQ(Stored("CONFIG", "HE"), "0");
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
}

TEST_F(ManagerWindowTest, StateToggleChangesPicturesFlagAndConfig) {
    WriteConfig({{"BY", "1"}});
    Open();
    ClickCentreOf("ImgBY");
    // AreaFlag[1] is Bayern's flag, at catalogue index 1.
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
    // BY goes off, so Image2 loads no.gif, which now holds yes.gif's pixels; the check passes only
    // if the file was read anew.
    ClickCentreOf("ImgBY");
    EXPECT_TRUE(ShowsImage("Image2", "yes.gif"));
}

// A stored 2 shows as off, so the first click switches it on and writes 1.
TEST_F(ManagerWindowTest, HandEditedFlagIsSwitchedOnByItsFirstClick) {
    WriteConfig({{"BY", "2"}});
    Open();
    ClickCentreOf("ImgBY");
    EXPECT_EQ(window_->State().AreaFlag[1], 1);
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern.gif"));
}

// Only 1 is on, for the save; the pictures say the same before it, so what
// the user sees is what the save does.
TEST_F(ManagerWindowTest, AFlagOtherThanOneShowsAsTheSaveTreatsIt) {
    // -1, 2 and 7 all count as off; SN's 1 is the only one on.
    WriteConfig({{"BY", "2"}, {"HE", "-1"}, {"VD2", "7"}, {"SN", "1"}});
    Open();
    for (const auto& [map, indicator, picture] : {std::tuple{"ImgBY", "Image2", "Bayern_hi.gif"},
                                                  std::tuple{"ImgHE", "Image7", "Hessen_hi.gif"}}) {
        EXPECT_TRUE(ShowsImage(map, picture)) << map;
        EXPECT_TRUE(ShowsImage(indicator, "no.gif")) << indicator;
    }
    EXPECT_TRUE(ShowsImage("ImgVD2", "no.gif"));
    EXPECT_TRUE(ShowsImage("ImgSN", "Sachsen.gif"));
    ClickCentreOf("ImgSave");
    EXPECT_TRUE(Exists(StateFile("Bayern_01.zq"))) << "shown off, switched off";
    EXPECT_TRUE(Exists(StateFile("Hessen_effects.zq")));
    // addonFolders_[1] is VD2's folder, and VD2's 7 counts as off, so its file went to .zq at
    // Save.
    EXPECT_TRUE(Exists(addonFolders_[1] / "HH_Michel.zq"));
    EXPECT_TRUE(Exists(StateFile("Sachsen_01.bgl")));
    EXPECT_EQ(Stored("CONFIG", "BY"), "2") << "the stored text stays until a click";
}

TEST_F(ManagerWindowTest, RightButtonDoesNotSwitchAState) {
    WriteConfig({{"BY", "1"}});
    Open();
    QWidget& by = Control("ImgBY");
    // Right button at BY's centre; ClickAt passes the button on to the widget.
    ClickAt(by.mapTo(&Client(), by.rect().center()), Qt::RightButton);
    EXPECT_EQ(Stored("CONFIG", "BY"), "1");
}

TEST_F(ManagerWindowTest, AddonToggleByLabelAndByIndicator) {
    WriteConfig({{"VD1", "0"}, {"VDBremen", "1"}});
    Open();
    // Shows the add-on page first, so that its controls can be hit at their places.
    Trigger("mnu_OtherAddons");
    ClickCentreOf("LblVD1");
    EXPECT_EQ(Stored("CONFIG", "VD1"), "1");
    EXPECT_TRUE(ShowsImage("ImgVD1", "yes.gif"));
    // The label lies over its indicator and takes the click.
    ClickCentreOf("ImgVDBremen");
    EXPECT_EQ(Stored("CONFIG", "VDBremen"), "0");
    EXPECT_TRUE(ShowsImage("ImgVDBremen", "no.gif"));
}

// Built-in pictures of both states stand in for the files, so the map stays
// true, and the window says once what is missing.
TEST_F(ManagerWindowTest, WithoutImagesTheMapStillShowsEachAreasStateAndSaysWhy) {
    WriteConfig({{"BY", "1"}, {"BW", "0"}, {"VD1", "0"}, {"Language", "de"}});
    // With Images removed, every picture falls back to the built-in resources, on and off forms
    // alike, so BW, which is off, shows map_BW_off.
    std::filesystem::remove_all(program_ / "Images");
    Open();
    EXPECT_TRUE(Shows("ImgBY", ":/pictures/map_BY.png"));
    EXPECT_TRUE(Shows("Image2", ":/pictures/check.png"));
    EXPECT_TRUE(Shows("ImgBW", ":/pictures/map_BW_off.png"));
    EXPECT_TRUE(Shows("Image1", ":/pictures/cross.png"));
    EXPECT_TRUE(Shows("ImgVD1", ":/pictures/cross.png"));
    ASSERT_TRUE(window_->Notices().Shows("noticeImages"));
    const auto text = [this] {
        return ReadableText(*Control("noticeImages").findChild<QLabel*>("text")).toStdString();
    };
    // Native gives the path with the platform's separators and a final one, as the notice prints
    // it.
    const std::string images = Native((program_ / "Images").string() + "/");
    EXPECT_EQ(text(), "Der Ordner Images neben dem Programm fehlt (" + images +
                          "): die Karte zeigt eingebaute Bilder, den Zustand jedes Bereichs aber "
                          "richtig.");

    ClickCentreOf("ImgBY");
    EXPECT_TRUE(Shows("ImgBY", ":/pictures/map_BY_off.png")) << "a click shows its result";
    EXPECT_TRUE(Shows("Image2", ":/pictures/cross.png"));
    EXPECT_EQ(window_->State().AreaFlag[1], 0);
    EXPECT_EQ(Stored("CONFIG", "BY"), "0");
    // There is one label named text in the whole window, so the click did not add the notice
    // again.
    EXPECT_EQ(window_->findChildren<QLabel*>("text").size(), 1) << "said once";
    // Switching the language rewrites the same notice in English.
    Trigger("mnu_Lang_en");
    EXPECT_EQ(text(), "The folder Images beside the program is missing (" + images +
                          "): the map shows built-in pictures, each area's state all the same.");
}

TEST_F(ManagerWindowTest, UnreadablePicturesAreCountedInOneNotice) {
    WriteConfig({{"BY", "1"}, {"BW", "1"}});
    testkit::WriteBytes(program_ / "Images" / "Bayern.gif", "not a picture");
    testkit::WriteBytes(program_ / "Images" / "Baden-Wuerttemberg_hi.gif", "not a picture");
    // Pictures are read only when in use: at start Bayern.gif fails, and Baden-Wuerttemberg_hi.gif
    // is not needed yet because BW is on.
    Open();
    EXPECT_TRUE(Shows("ImgBY", ":/pictures/map_BY.png"));
    EXPECT_TRUE(ShowsImage("ImgBW", "Baden-Wuerttemberg.gif"));
    const auto text = [this] {
        return ReadableText(*Control("noticeImages").findChild<QLabel*>("text")).toStdString();
    };
    const std::string images = Native((program_ / "Images").string() + "/");
    EXPECT_EQ(text(), "1 picture in " + images +
                          " could not be read (first Bayern.gif): built-in pictures stand in for "
                          "them.");
    // BW off now needs its _hi picture, which fails too, so the count goes from 1 to 2 and the
    // first name stays Bayern.gif. BW's indicator still reads no.gif from its file.
    ClickCentreOf("ImgBW");
    EXPECT_TRUE(Shows("ImgBW", ":/pictures/map_BW_off.png"));
    EXPECT_TRUE(ShowsImage("Image1", "no.gif"));
    EXPECT_EQ(text(), "2 pictures in " + images +
                          " could not be read (first Bayern.gif): built-in pictures stand in for "
                          "them.");
}

struct ConfigCase {
    const char* what;
    std::function<void(const std::filesystem::path& config)> spoil;
    const char* english;  // the notice's text after the path
    // True when the notice must carry the error colour.
    bool error;
};

// A config.ini the manager can't use shows every area as off: the window
// says why, once, before a click.
TEST_F(ManagerWindowTest, AConfigIniThatCantBeUsedIsToldOnce) {
    // A folder in config.ini's place can't be read as a file and is the only error case; a missing
    // file, or one without any CONFIG switch, gets a plain notice.
    const ConfigCase cases[] = {
        {"missing", [](const auto& config) { std::filesystem::remove(config); },
         "): every area shows as switched off until you switch it.", false},
        {"unreadable",
         [](const auto& config) {
             std::filesystem::remove(config);
             std::filesystem::create_directory(config);
         },
         "): every area shows as switched off, and no scenery folder is known.", true},
        {"without a switch",
         [](const auto& config) {
             testkit::WriteBytes(config, "[Sprache]\r\nLanguage=Deutsch\r\n");
         },
         "): every area shows as switched off until you switch it.", false},
    };
    for (const ConfigCase& c : cases) {
        // remove_all also clears the folder left by the unreadable case, so WriteConfig can write
        // a file there again.
        std::filesystem::remove_all(config_);
        WriteConfig({{"BY", "1"}});
        c.spoil(config_);
        Open();
        ASSERT_TRUE(window_->Notices().Shows("noticeConfig")) << c.what;
        const QString text = ReadableText(*Control("noticeConfig").findChild<QLabel*>("text"));
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.english)))
            << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString(config_.string()))) << c.what;
        // #FCE1DC in the style sheet marks an error notice; the other notices lack it.
        EXPECT_EQ(Control("noticeConfig").styleSheet().contains("#FCE1DC"), c.error) << c.what;
    }
    std::filesystem::remove_all(config_);
    WriteConfig({{"BY", "1"}});
    Open();
    EXPECT_FALSE(window_->Notices().Shows("noticeConfig")) << "a config.ini with switches";
}

TEST_F(ManagerWindowTest, UnwritableConfigLeavesTheClickInMemory) {
    WriteConfig({{"BY", "1"}});
    Open();
    std::filesystem::remove(config_);
    std::filesystem::create_directory(config_);  // a folder can't be written as a file
    ClickCentreOf("ImgBY");
    // The flag changes in memory and on screen, though nothing can be stored.
    EXPECT_EQ(window_->State().AreaFlag[1], 0);
    EXPECT_TRUE(ShowsImage("ImgBY", "Bayern_hi.gif"));
    // Storing the language fails the same way, yet the captions switch.
    Trigger("mnu_Lang_de");
    EXPECT_EQ(Control("lblSave").property("text").toString(), "Speichern");
}

struct LanguageCase {
    const char* stored;
    bool german;
};

// Case matters: DE gives English, and so does an empty or unknown value.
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

struct FirstStartCase {
    const char* stored;  // nullptr: no language in config.ini
    const char* systemLocale;
    bool german;
};

// A fresh install's config.ini names no language: the window speaks the
// system's, as the viewer does, and writes nothing until one is chosen.
TEST_F(ManagerWindowTest, FirstStartWithoutALanguageSpeaksTheSystemsLanguage) {
    // With no stored language, a German system locale, whether de_DE or de-AT, gives German. A
    // stored language wins over the locale, so "de" with locale C is German and "en" with de_DE is
    // English.
    const FirstStartCase cases[] = {
        {nullptr, "de_DE.UTF-8", true}, {nullptr, "de-AT", true}, {nullptr, "en_US.UTF-8", false},
        {nullptr, "", false},           {"en", "de_DE", false},   {"de", "C", true},
    };
    for (const FirstStartCase& c : cases) {
        // The file is removed, not just written over, so no Language from the previous pass stays.
        std::filesystem::remove(config_);
        if (c.stored != nullptr) {
            WriteConfig({{"Language", c.stored}});
        } else {
            WriteConfig({});
        }
        systemLocale_ = c.systemLocale;
        Open();
        const std::string what = std::string(c.stored ? c.stored : "(none)") + "/" + c.systemLocale;
        EXPECT_EQ(window_->findChild<QAction*>("mnu_Lang_de")->isChecked(), c.german) << what;
        EXPECT_EQ(window_->findChild<QAction*>("mnu_Lang_en")->isChecked(), !c.german) << what;
        EXPECT_EQ(window_->findChild<QMenu*>("mnu_program")->title(),
                  c.german ? "Programm" : "Program")
            << what;
        // Nothing is written at start: the key stays missing, which reads as "", unless it was
        // stored before.
        EXPECT_EQ(Stored("CONFIG", "Language"), c.stored ? c.stored : "") << what;
    }
}

// Choosing a language stores its code and moves the check mark, so exactly one of the two items is
// checked.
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
    EXPECT_EQ(window_->findChild<QAction*>("mnu_deQuorvel")->text(), "Deactivate scenery areas");
    EXPECT_EQ(window_->findChild<QAction*>("mnu_Lang_de")->text(), "German");
    EXPECT_EQ(Picture("lblSave").text(), "Save");
}

// The caption a control of this name shows: a menu's title, an item's or a
// label's text; "(none)" where no single control bears the name.
QString CaptionShown(const QWidget& window, const QString& name) {
    // Menus, items and labels are looked up separately, and the name must be borne by exactly one
    // of them.
    const auto menus = window.findChildren<QMenu*>(name);
    const auto items = window.findChildren<QAction*>(name);
    const auto labels = window.findChildren<QLabel*>(name);
    if (menus.size() + items.size() + labels.size() != 1) {
        return QStringLiteral("(none)");
    }
    if (!menus.isEmpty()) {
        return menus.front()->title();
    }
    return items.isEmpty() ? labels.front()->text() : items.front()->text();
}

// Every caption reaches its control at start and at each change of the
// language, wherever on the window the control was built.
TEST_F(ManagerWindowTest, EveryCaptionFollowsTheLanguage) {
    WriteConfig({{"Language", "de"}});
    Open();
    // de, en, then de again; the third pass checks the captions set back to German after English.
    for (const char* language : {"de", "en", "de"}) {
        // The first pass starts in German already, from config.ini, so no menu item is triggered
        // for it.
        if (window_->State().LanguageCode != language) {
            Trigger(language[0] == 'd' ? "mnu_Lang_de" : "mnu_Lang_en");
        }
        const bool german = language[0] == 'd';
        for (const Caption& caption : kCaptions) {
            const QString name = ToQString(caption.control);
            EXPECT_EQ(CaptionShown(*window_, name), ToQString(CaptionFor(caption, german)))
                << name.toStdString() << " in " << language;
        }
    }
}

TEST_F(ManagerWindowTest, AboutPageLiesOverThePagesUntilTimer1Ticks) {
    WriteConfig({});
    Open();
    // Timer1 lives in the about page, Frame3, and runs from the start with a 10 s interval.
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

    // Emits the tick at once instead of waiting its 10 seconds.
    QMetaObject::invokeMethod(timer1, "timeout");
    EXPECT_FALSE(Control("Frame3").isVisible());
    EXPECT_TRUE(Control("Frame2").isVisible());
    EXPECT_TRUE(timer1->isActive()) << "Timer1 is never stopped";

    // Back to the states page, which stands at its place, 8,1, again.
    Trigger("mnu_deQuorvel");
    EXPECT_TRUE(Control("Frame1").isVisible());
    EXPECT_FALSE(Control("Frame2").isVisible());
    EXPECT_EQ(Control("Frame1").pos(), QPoint(8, 1));
}

TEST_F(ManagerWindowTest, SaveLabelColoursWhilePressedAndSavesInThePress) {
    WriteConfig({{"BY", "1"}});
    Open();
    // BY is switched off first, so the save has files to rename.
    ClickCentreOf("ImgBY");
    QLabel& save = Picture("lblSave");
    const QColor rest = save.palette().color(QPalette::WindowText);
    // At rest in the colour of an active button's text, not greyed out.
    EXPECT_EQ(rest, QApplication::palette().color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(Picture("lblClose").palette().color(QPalette::WindowText), rest);
    // Any mouse button saves.
    QTest::mousePress(&save, Qt::RightButton, {}, save.rect().center());
    EXPECT_TRUE(Exists(StateFile("Bayern_01.zq")));
    EXPECT_TRUE(Exists(StateFile("Bayern_effects.zq")));
    // While pressed the text is 255,128,0; the release brings back the rest colour.
    EXPECT_EQ(save.palette().color(QPalette::WindowText), QColor(255, 128, 0));
    QTest::mouseRelease(&save, Qt::RightButton, {}, save.rect().center());
    EXPECT_EQ(save.palette().color(QPalette::WindowText), rest);
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(ManagerWindowTest, SaveButtonPictureSaves) {
    WriteConfig({{"HH", "0"}});
    Open();
    ClickCentreOf("ImgSave");
    // HH is stored as 0, so Save switches Hamburg's files to their off form, .zq.
    EXPECT_TRUE(Exists(StateFile("Hamburg_02.zq")));
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(ManagerWindowTest, CloseCommandsSaveThenEnd) {
    // Each command gets a fresh window from Open, but the files on disk carry over from the pass
    // before.
    for (const char* command : {"lblClose", "ImgClose", "mnu_end"}) {
        WriteConfig({{"SN", "1"}});
        Open();
        ClickCentreOf("ImgSN");
        if (std::string(command) == "mnu_end") {
            Trigger(command);
        } else {
            ClickCentreOf(command);
        }
        // The click switched SN off, so closing saved Sachsen_01 as .zq.
        EXPECT_TRUE(Exists(StateFile("Sachsen_01.zq"))) << command;
        EXPECT_FALSE(window_->isVisible()) << command;
        // Back on for the next command.
        std::filesystem::rename(StateFile("Sachsen_01.zq"), StateFile("Sachsen_01.bgl"));
        std::filesystem::rename(StateFile("Sachsen_02.zq"), StateFile("Sachsen_02.bgl"));
        std::filesystem::rename(StateFile("Sachsen_effects.zq"), StateFile("Sachsen_effects.bgl"));
    }
}

// The close label acts at the press: it turns green, 0,192,0, and the window is hidden before any
// release.
TEST_F(ManagerWindowTest, CloseLabelTurnsGreenOnPress) {
    WriteConfig({});
    Open();
    QLabel& close = Picture("lblClose");
    QTest::mousePress(&close, Qt::LeftButton, {}, close.rect().center());
    EXPECT_EQ(close.palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_FALSE(window_->isVisible());
}

// The window's close box: close() returns true and hides the window, but no file is switched.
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
