// The window Main on a temporary program folder: start-up, layer commands,
// zoom, language, legend, info panel, scrolling and layout.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/utf8_path.h"
#include "qtshared/twips.h"
#include "settings/settings.h"
#include "viewer/app/layer_controls.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/menu_texts.h"
#include "viewer/app/start_up_box.h"
#include "viewer/app/tests/aircraft_icon.h"
#include "viewer/app/tests/program_folder.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer::app::testing {
namespace {

// Whether config.ini could be made one the viewer may not write; left
// writable where the system writes through the read-only attribute.
bool MakeReadOnly(const std::string& config) {
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    std::filesystem::permissions(base::Utf8ToPath(config), readOnly);
    if (settings::MayWriteSettings(config)) {
        std::filesystem::permissions(base::Utf8ToPath(config), std::filesystem::perms::owner_all);
        return false;
    }
    return true;
}

QSize MapSize(const char* file) {
    return QImageReader(QString(QUORVEL_PACKAGE_DATA) + "/" + file).size();
}

// The plain map of zoom step 1 in the package, twips.
double MapWidth() {
    return Twips(MapSize("Normal_25.jpg").width());
}
double MapHeight() {
    return Twips(MapSize("Normal_25.jpg").height());
}

class WindowTest : public WindowFixture {
  protected:
    void SetUpRows() {
        folder.Exec(
            "INSERT INTO Airfields VALUES ('Frankfurt', 'EDDF', 11, '50,0', '8,5');"
            "INSERT INTO Airfields VALUES ('Nowhere', 'XXXX', 20, '50', '8');"
            "INSERT INTO Objects VALUES ('Mast', 1, 3, 51, 10, '" +
            Hidden("51,0") + "', '" + Hidden("10,0") +
            "');"
            "INSERT INTO Objects VALUES ('Zero', 1, 0, 51, 11, '" +
            Hidden("51,0") + "', '" + Hidden("11,0") +
            "');"
            "INSERT INTO Objects VALUES ('Twelve', 1, 12, 51, 12, '" +
            Hidden("51,0") + "', '" + Hidden("12,0") +
            "');"
            "INSERT INTO Staedte VALUES ('Berlin', 17, '52,5', '13,4');"
            "INSERT INTO Staedte VALUES ('Middle', 18, '51,5', '7,0');"
            "INSERT INTO Staedte VALUES ('Small', 19, '48,5', '11,0');"
            "INSERT INTO Land VALUES ('Bayern', 2);"
            "INSERT INTO Land VALUES ('Hessen', 7);");
        for (int place = 1; place <= 20; ++place) {
            folder.Exec("INSERT INTO Menu VALUES ('mnu_Menu', '" + std::to_string(place) +
                        "', 'de" + std::to_string(place) + "', 'en" + std::to_string(place) +
                        "');");
        }
    }

    int VisibleMarkers() const {
        int visible = 0;
        for (const Marker& marker : window->State().MarkerPool.Markers()) {
            visible += marker.Visible ? 1 : 0;
        }
        return visible;
    }

    // Each control at its designed place and size, shown or hidden as designed.
    void ExpectControlsInTheirDesignedPlaces() {
        struct Place {
            const char* name;
            double left, top, width, height;
            bool visible;
        };
        const Place places[] = {
            {"cmd_ZoomIn", 10, 10, 315, 315, true},
            {"cmd_ZoomOut", 360, 10, 313, 315, true},  // disabled at step 1
            {"cmd_ViewGrid", 840, 10, 315, 315, true},
            {"cmd_ViewTerrain", 1180, 10, 315, 315, true},
            {"cmd_ViewWater", 1520, 10, 315, 315, true},  // shown: the water layer has a button
            {"cmd_Roads", 1850, 10, 315, 315, false},
            {"cmd_SetCity", 2180, 10, 315, 315, true},
            {"cmd_SetAirport", 2500, 10, 315, 315, true},
            {"cmd_SetObjects", 2840, 10, 315, 315, true},
            {"cmd_ClearAll", 3340, 10, 315, 315, true},
            {"cmdFSConnect", 3840, 10, 315, 315, true},
            {"cmd_FollowAircraft", 4180, 10, 315, 315, true},  // added beside Connect
            {"Command1", 4440, 0, 1575, 375, false},
            {"ComboLand", 240, 600, 4575, 315, false},
            {"Res", 3000, 7440, 2655, 255, false},
            {"lblDatafield", 3360, 6600, 2055, 375, false},
            {"Img_Legend2", 1000, 9930, 7560, 435, false},
            {"PicInfo", 1552.5, 2835, 5895, 3495, false},
            {"Label1", 6960, 2760, 1215, 255, false},
        };
        for (const Place& place : places) {
            QWidget* control = Child(place.name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->geometry(), PxRect(place.left, place.top, place.width, place.height))
                << place.name;
            EXPECT_EQ(control->isVisible(), place.visible) << place.name;
        }
    }

    QImage CanvasImage() { return window->Canvas()->grab().toImage(); }
};

TEST_F(WindowTest, StartUpShowsThePlainMapWithEveryControlInItsDesignedPlace) {
    SetUpRows();
    Load();
    // The aircraft icon stands at its designed place until the first tick of
    // Timer2 moves it, which a slow start (under Wine) reaches while showing;
    // grey, since no position has come yet.
    EXPECT_EQ(IconShownAt(Painted(*window->Canvas()), IconCentre(kAircraftDesignedCorner), 0, true),
              1.0);
    Show();
    const ViewerState& state = window->State();
    EXPECT_EQ(folder.messageBoxes, 1);
    EXPECT_EQ(folder.lastMessage.toStdString(), state.DecimalSeparator);
    EXPECT_EQ(window->windowTitle(), "Quorvel MapViewer");
    EXPECT_EQ(window->frameGeometry().size(), QSize(600, 800));
    EXPECT_EQ(state.ZoomLevel, 1);
    EXPECT_EQ(MarkerCount(state.MarkerPool), 0);
    EXPECT_EQ(window->LegendShown(), 0);
    EXPECT_EQ(window->Canvas()->geometry(), PxRect(0, 0, MapWidth(), MapHeight()));

    ExpectControlsInTheirDesignedPlaces();
    // Offered: the database has states.
    EXPECT_TRUE(Child<QAction>("mnu_chooseCountry")->isEnabled());
    EXPECT_EQ(Child<QPushButton>("Command1")->text(), "Verschlüsseln");

    // The hidden state chooser is filled all the same.
    auto* chooser = Child<QComboBox>("ComboLand");
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->itemData(1).toInt(), 7);
    EXPECT_EQ(chooser->placeholderText(), "Bitte Bundesland auswählen");

    struct TimerOf {
        const char* name;
        int interval;
    };
    for (const TimerOf& timer : {TimerOf{"Timer1", 5}, {"Timer2", 500}, {"Timer3", 9000}}) {
        auto* found = window->findChild<QTimer*>(timer.name);
        ASSERT_NE(found, nullptr) << timer.name;
        EXPECT_EQ(found->interval(), timer.interval);
        EXPECT_TRUE(found->isActive());
    }
    // No simulator: the link stays closed.
    EXPECT_FALSE(simlink::LinkOpen(window->Link()));
}

TEST_F(WindowTest, BuiltInCaptionsStandUntilTheDatabaseReplacesThem) {
    window = folder.Window();
    EXPECT_EQ(Child<QAction>("mnu_main")->text(), "Programm");
    EXPECT_EQ(Child<QAction>("mnu_ViewCity")->text(), "Städte einblenden");
    EXPECT_EQ(Child<QAction>("mnu_hilfe")->text(), "?");
    SetUpRows();
    window->Load();
    EXPECT_EQ(Child<QAction>("mnu_main")->text(), "en1");
    EXPECT_EQ(Child<QAction>("mnu_ViewCity")->text(), "en14");
    EXPECT_EQ(Child<QAction>("mnu_hilfe")->text(), "?");
}

struct LayerCase {
    const char* button;
    const char* item;  // the menu item of the same command
    int markers;
    int visible;
    const char* toolTip;  // of the marker at the first visible marker's corner
};

class LayerCommandTest : public WindowTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerCommandTest, SwitchesItsLayerOnAndOffWithCheckMarks) {
    SetUpRows();
    Start();
    const LayerCase& c = GetParam();
    const ViewerState& state = window->State();
    auto* button = Child<QToolButton>(c.button);
    auto* item = Child<QAction>(c.item);
    const auto expectShown = [&] {
        EXPECT_EQ(MarkerCount(state.MarkerPool), c.markers);
        EXPECT_EQ(VisibleMarkers(), c.visible);
        EXPECT_TRUE(button->isChecked());
        EXPECT_TRUE(item->isChecked());
    };
    Click(c.button);
    expectShown();
    for (const Marker& marker : state.MarkerPool.Markers()) {
        if (marker.Visible) {
            const QPoint corner(Px(marker.Left) + 2, Px(marker.Top) + 2);
            EXPECT_EQ(window->Canvas()->ToolTipAt(corner).toStdString(), c.toolTip);
            break;
        }
    }
    Click(c.button);  // a second time: the layer goes off
    EXPECT_EQ(MarkerCount(state.MarkerPool), 0);
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(item->isChecked());
    Trigger(c.item);  // on again: the pool is rebuilt, not doubled
    expectShown();
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerCommandTest,
    ::testing::Values(LayerCase{"cmd_ViewGrid", "mnu_ViewGrid", 17, 17, "Latitude:  48°"},
                      LayerCase{"cmd_SetAirport", "mnu_view_airfields", 1, 1, "EDDF Frankfurt"},
                      LayerCase{"cmd_SetObjects", "mnu_ViewObjects", 1, 1, "Mast"},
                      LayerCase{"cmd_SetCity", "mnu_ViewCity", 3, 1, ""},
                      LayerCase{"cmd_ViewWater", "mnu_ViewWater", 1, 1, ""}),
    [](const auto& tested) { return std::string(tested.param.button); });

// Every row of the layer table, as the user meets it: its View menu item
// switches it on and off with check marks on the item and its button, in
// each language with its caption, and config.ini keeps the switch to the
// next start exactly where the row says it does.
TEST_F(WindowTest, EveryLayerOfTheTableIsSwitchedFromTheViewMenuAndKeptWhereItSaysSo) {
    SetUpRows();
    Start();
    for (const LayerRow& row : kLayerRows) {
        const char* name = app::ControlOf(row.Id).ItemName;
        const char* buttonName = app::ControlOf(row.Id).ButtonName;
        auto* item = Child<QAction>(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent(), Child<QMenu>("mnu_View")) << name;
        auto* button = buttonName == nullptr ? nullptr : Child<QToolButton>(buttonName);
        EXPECT_FALSE(item->isChecked()) << name;
        item->trigger();
        EXPECT_TRUE(item->isChecked()) << name;
        EXPECT_TRUE(button == nullptr || button->isChecked()) << name;
        const std::string config = folder.ReadConfig();
        const std::string section = "[" + std::string(row.Kept.Section) + "]";
        const std::string kept = std::string(row.Kept.Key) + "=1";
        ASSERT_NE(config.find(section), std::string::npos) << name;
        EXPECT_NE(config.find(kept, config.find(section)), std::string::npos) << name;
        auto next = folder.Window();
        next->Load();
        EXPECT_TRUE(next->findChild<QAction*>(name)->isChecked()) << name << ": the next start";
        item->trigger();
        EXPECT_FALSE(item->isChecked()) << name;
        EXPECT_TRUE(button == nullptr || !button->isChecked()) << name;
    }
    for (const Language language : {Language::German, Language::English}) {
        Trigger(language == Language::German ? "mnu_de" : "mnu_en");
        for (const LayerRow& row : kLayerRows) {
            const QString caption = Child<QAction>(app::ControlOf(row.Id).ItemName)->text();
            if (row.Item.CaptionPlace == 0) {
                EXPECT_EQ(caption, QString::fromUtf8(OwnCaption(row.Item, language)));
            } else {
                EXPECT_EQ(caption, QString(language == Language::German ? "de%1" : "en%1")
                                       .arg(row.Item.CaptionPlace));
            }
        }
    }
}

TEST_F(WindowTest, MarkersStandAtTheirProjectedPlacesAndArePainted) {
    SetUpRows();
    Start();
    const QImage before = CanvasImage();
    Click("cmd_SetAirport");
    Click("cmd_SetCity");
    const MarkerPoolModel& pool = window->State().MarkerPool;
    // Order A: airfields first, cities over them.
    const Marker& airfield = pool.At(1);
    EXPECT_DOUBLE_EQ(airfield.Top, MapHeight() - (3 * MapHeight() / 8 + 75));
    EXPECT_DOUBLE_EQ(airfield.Left, 2.5 * MapWidth() / 9 - 75);
    const Marker& berlin = pool.At(2);
    const MarkerLabel& berlinLabel = pool.LabelOf(berlin);
    EXPECT_EQ(berlinLabel.Caption, "Berlin");
    EXPECT_TRUE(berlinLabel.Visible);
    // Alone on the map, the name stands right of its marker's picture, level
    // with it, clear of it.
    const double markerSize = Twips(MapSize("Object_17.gif").width());
    EXPECT_DOUBLE_EQ(berlinLabel.Left, berlin.Left + markerSize + 30);
    EXPECT_LT(berlinLabel.Top, berlin.Top + markerSize / 2);
    EXPECT_GT(berlinLabel.Top + kMarkerLabelSize.Height, berlin.Top + markerSize / 2);
    EXPECT_FALSE(pool.At(3).Visible);  // Typ 18 at zoom step 1: a slot, not shown

    const QImage after = CanvasImage();
    const QPoint marker(Px(airfield.Left) + 5, Px(airfield.Top) + 5);
    EXPECT_NE(before.pixel(marker), after.pixel(marker));
    int labelPixels = 0;
    const QRect label = PxRect(berlinLabel.Left, berlinLabel.Top, 2055, 375);
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            labelPixels += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(labelPixels, 20);  // the city's name is written

    Click("cmd_ClearAll");
    EXPECT_EQ(MarkerCount(pool), 0);
    EXPECT_EQ(CanvasImage(), before);
}

// A drawer that stops at a row it can't read keeps what it drew before: the
// map and the markers of the rows before it stay on the screen.
TEST_F(WindowTest, ADrawerThatStopsAtABadRowLeavesTheMapAndTheMarkersBeforeIt) {
    folder.Exec(
        "INSERT INTO Airfields VALUES ('Frankfurt', 'EDDF', 11, '50,0', '8,5');"
        "INSERT INTO Airfields VALUES ('Bad', 'EDAB', 11, NULL, '9,0');"
        "INSERT INTO Airfields VALUES ('After', 'EDAZ', 11, '52,0', '9,0');");
    Start();
    const QImage before = CanvasImage();
    Click("cmd_SetAirport");
    ASSERT_EQ(MarkerCount(window->State().MarkerPool), 1);
    const QImage after = CanvasImage();
    const Marker& frankfurt = window->State().MarkerPool.At(1);
    const QPoint marker(Px(frankfurt.Left) + 5, Px(frankfurt.Top) + 5);
    EXPECT_NE(after.pixel(marker), before.pixel(marker));
    const QPoint north(Px(MapWidth() / 2), Px(MapHeight() / 4));
    EXPECT_EQ(after.pixel(north), before.pixel(north));  // the map itself, unchanged
}

TEST_F(WindowTest, TheTopmostMarkerGivesTheToolTip) {
    folder.Exec(
        "INSERT INTO Airfields VALUES ('Under', 'AAAA', 11, '50,0', '8,5');"
        "INSERT INTO Airfields VALUES ('Over', 'BBBB', 12, '50,0', '8,5');");
    Start();
    Click("cmd_SetAirport");
    const Marker& over = window->State().MarkerPool.At(2);
    const QPoint corner(Px(over.Left) + 3, Px(over.Top) + 3);
    EXPECT_EQ(window->Canvas()->ToolTipAt(corner), "BBBB Over");
    EXPECT_EQ(window->Canvas()->ToolTipAt(corner + QPoint(60, 60)), "");
}

TEST_F(WindowTest, ZoomStopsAtBothEndsAndRebuildsTheMarkers) {
    SetUpRows();
    Start();
    Click("cmd_ViewGrid");
    Trigger("mnu_ZoomOut");  // at step 1: disabled, no change of step
    EXPECT_EQ(window->State().ZoomLevel, 1);
    EXPECT_FALSE(Child("cmd_ZoomOut")->isEnabled());
    EXPECT_EQ(MarkerCount(window->State().MarkerPool), 17);

    struct Step {
        int zoom;
        bool zoomIn, zoomOut;
        QSize canvas;
    };
    const QSize map50 = MapSize("Normal_50.jpg");
    const QSize map100 = MapSize("Normal_100.jpg");
    const Step steps[] = {
        {2, true, true, map50}, {3, false, true, map100}, {3, false, true, map100}};
    for (const Step& step : steps) {
        Trigger("mnu_zoomIn");
        EXPECT_EQ(window->State().ZoomLevel, step.zoom);
        EXPECT_EQ(Child("cmd_ZoomIn")->isEnabled(), step.zoomIn);
        EXPECT_EQ(Child("cmd_ZoomOut")->isEnabled(), step.zoomOut);
        EXPECT_EQ(window->Canvas()->size(), step.canvas);
        EXPECT_EQ(MarkerCount(window->State().MarkerPool), 17);
    }
    Click("cmd_ZoomOut");
    Click("cmd_ZoomOut");
    EXPECT_EQ(window->State().ZoomLevel, 1);
    EXPECT_TRUE(Child("cmd_ZoomIn")->isEnabled());
    EXPECT_FALSE(Child("cmd_ZoomOut")->isEnabled());
}

// The data folder's overlay and map of a step are drawn in register with
// each other; the canvas must keep them so, painting the overlay from the
// map's corner at every zoom step, the largest held in bands as it is.
TEST_F(WindowTest, WaterLiesOnTheMapAsItsPicturesLieOnEachOther) {
    Start();
    // No simulator: the first tick's failed reading puts the aircraft's icon
    // off the map, so that the canvas shows the map and its overlay alone.
    QTRY_VERIFY_WITH_TIMEOUT(window->Moving().Aircraft.has_value(), 3000);
    Click("cmd_ViewWater");
    for (const char* set : {"25", "50", "100"}) {
        if (set != std::string("25")) {
            Trigger("mnu_zoomIn");
        }
        const QString data = QString(QUORVEL_PACKAGE_DATA) + "/";
        QImage expected =
            QImage(data + "Normal_" + set + ".jpg").convertToFormat(QImage::Format_RGB32);
        QPainter(&expected).drawImage(0, 0, QImage(data + "water_" + set + ".gif"));
        QImage shown(window->Canvas()->size(), QImage::Format_RGB32);
        window->Canvas()->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        ASSERT_EQ(shown.size(), expected.size()) << set;
        EXPECT_TRUE(shown == expected) << "step " << set << " differs from the pictures laid "
                                       << "on each other at the canvas's corner";
    }
}

TEST_F(WindowTest, LanguageSwitchStoresTheChoiceAndChangesCaptionsAndToolTips) {
    SetUpRows();
    Start();
    EXPECT_TRUE(Child<QAction>("mnu_en")->isChecked());
    EXPECT_EQ(Child<QAction>("mnu_zoomIn")->text(), "en9");
    EXPECT_EQ(Child("cmd_ZoomIn")->toolTip(), "en9");

    Trigger("mnu_de");
    EXPECT_NE(folder.ReadConfig().find("Language=Deutsch"), std::string::npos);
    EXPECT_TRUE(Child<QAction>("mnu_de")->isChecked());
    EXPECT_FALSE(Child<QAction>("mnu_en")->isChecked());
    struct Shown {
        const char* item;
        const char* button;
        int place;
    };
    const Shown shown[] = {{"mnu_main", nullptr, 1},
                           {"mnu_End", nullptr, 3},
                           {"mnu_zoomIn", "cmd_ZoomIn", 9},
                           {"mnu_ZoomOut", "cmd_ZoomOut", 10},
                           {"mnu_ViewGrid", "cmd_ViewGrid", 12},
                           {"mnu_ViewTerrain", "cmd_ViewTerrain", 13},
                           {"mnu_ViewCity", "cmd_SetCity", 14},
                           {"mnu_view_airfields", "cmd_SetAirport", 15},
                           {"mnu_ViewObjects", "cmd_SetObjects", 16},
                           {"mnu_clearAll", "cmd_ClearAll", 17},
                           {"mnu_legend", nullptr, 18},
                           {"mnu_Info", nullptr, 19},
                           {"mnu_FSConect", "cmdFSConnect", 20}};
    for (const Shown& s : shown) {
        const QString text = QString("de%1").arg(s.place);
        EXPECT_EQ(Child<QAction>(s.item)->text(), text) << s.item;
        if (s.button != nullptr) {
            EXPECT_EQ(Child(s.button)->toolTip(), text) << s.button;
        }
    }
    EXPECT_EQ(Child<QAction>("mnu_hilfe")->text(), "?");

    // The stored choice is read at the next start.
    auto second = folder.Window();
    second->Load();
    EXPECT_TRUE(second->findChild<QAction*>("mnu_de")->isChecked());
    EXPECT_EQ(NameColumn(second->State().Language), "Name_d");
}

// Every place the database gives a caption for reaches its control: an item
// or button left out of the window's typed controls would keep its built-in
// text without a word.
TEST_F(WindowTest, EveryCaptionOfTheDatabaseReachesTheControlItNames) {
    SetUpRows();
    Start();
    for (const Language language : {Language::English, Language::German}) {
        Trigger(language == Language::German ? "mnu_de" : "mnu_en");
        const std::vector<MenuText> texts = MenuCaptionTexts(window->State());
        ASSERT_FALSE(texts.empty());
        for (const MenuText& text : texts) {
            const QString shown = text.ToolTip ? Child(text.Control)->toolTip()
                                               : Child<QAction>(text.Control)->text();
            EXPECT_EQ(shown.toStdString(), text.Text) << text.Control;
        }
    }
}

TEST_F(WindowTest, LanguageOtherThanExactlyDeutschGivesEnglish) {
    for (const char* value : {"deutsch", "", "DEUTSCH", "Deutsch_"}) {
        folder.WriteConfig(std::string("[Sprache]\nLanguage=") + value + "\n");
        Start();
        EXPECT_TRUE(Child<QAction>("mnu_en")->isChecked()) << value;
        EXPECT_EQ(NameColumn(window->State().Language), "Name_e") << value;
    }
}

// The start-up's box shows until the user ticks "Don't show again" in it;
// config.ini keeps that in the viewer's section, and the next start goes
// straight to the map. Left unticked, it shows at every start.
TEST_F(WindowTest, TheStartUpBoxShowsUntilTheUserTicksDontShowAgain) {
    const struct {
        const char* language;
        bool tick;
        const char* checkBox;
        bool keptHidden;
    } cases[] = {
        {"English", false, "Don't show again", false},
        {"English", true, "Don't show again", true},
        {"Deutsch", true, "Nicht mehr anzeigen", true},
    };
    for (const auto& c : cases) {
        folder.WriteConfig(std::string("[Sprache]\nLanguage=") + c.language + "\n");
        folder.messageBoxes = 0;
        folder.tickDontShowAgain = c.tick;
        Load();
        EXPECT_EQ(folder.messageBoxes, 1) << c.language;
        EXPECT_EQ(folder.lastMessage.toStdString(), window->State().DecimalSeparator);
        EXPECT_EQ(folder.lastDontShowAgain.toStdString(), c.checkBox);
        EXPECT_EQ(settings::ReadSetting("Sprache", "HideStartUpBox", "", folder.ConfigFile()),
                  c.keptHidden ? "1" : "");
        folder.tickDontShowAgain = false;
        Load();  // the next start
        EXPECT_EQ(folder.messageBoxes, c.keptHidden ? 1 : 2) << c.language;
    }
}

// The box as the user meets it: the separator its whole text, the program's
// title, OK alone, and the check box in the window's language.
TEST_F(WindowTest, TheStartUpBoxIsTheSeparatorWithOkAndACheckBox) {
    for (const bool tick : {false, true}) {
        // Answered as soon as it shows; whatever is wrong, closed, so that
        // the test goes on.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&answer, tick] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            answer.stop();
            EXPECT_EQ(box->windowTitle(), "Quorvel MapViewer");
            EXPECT_EQ(box->text(), ",");
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            QCheckBox* dontShow = box->checkBox();
            EXPECT_NE(dontShow, nullptr);
            if (dontShow != nullptr) {
                EXPECT_EQ(dontShow->text(), "Nicht mehr anzeigen");
                EXPECT_FALSE(dontShow->isChecked());
                if (tick) {
                    QTest::mouseClick(dontShow, Qt::LeftButton);
                }
            }
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                box->done(0);
            }
        });
        answer.start();
        EXPECT_EQ(ShowStartUpBox(nullptr, ",", DontShowAgainText(Language::German)), tick);
    }
}

struct FirstStartCase {
    const char* config;
    const char* systemLocale;
    const char* checked;
};

// A config.ini without the viewer's language (a fresh install's) speaks the
// system's, German or English; a stored language holds whatever the system.
TEST_F(WindowTest, FirstStartWithoutALanguageSpeaksTheSystemsLanguage) {
    const FirstStartCase cases[] = {
        {"", "de_DE.UTF-8", "mnu_de"},
        {"[Sprache]\nRangeRings=1\n", "de-AT", "mnu_de"},
        {"[Sprache]\nLanguage=\n", "de_CH", "mnu_de"},
        {"", "en_US.UTF-8", "mnu_en"},
        {"", "", "mnu_en"},
        {"[CONFIG]\nLanguage=de\n", "fr_FR", "mnu_en"},
        {"[Sprache]\nLanguage=English\n", "de_DE", "mnu_en"},
        {"[Sprache]\nLanguage=Deutsch\n", "C", "mnu_de"},
    };
    for (const FirstStartCase& c : cases) {
        folder.WriteConfig(c.config);
        folder.systemLocale = c.systemLocale;
        Start();
        EXPECT_TRUE(Child<QAction>(c.checked)->isChecked()) << c.config << c.systemLocale;
        EXPECT_EQ(window->State().Language,
                  std::string(c.checked) == "mnu_de" ? Language::German : Language::English)
            << c.config << c.systemLocale;
    }
}

// A config.ini the viewer may not write: each kept choice still holds for the
// run, and the status line's upper row gives way for a while to one line that
// names the choice and why, in the window's language, with the file and the
// way out behind it. The line fits the window as it starts.
struct RefusedCase {
    const char* item;
    const char* line;
    const char* wayOut;
};
// Each kept choice refused in turn, in the language the window has then.
constexpr RefusedCase kRefusedCases[] = {
    {"mnu_FollowAircraft", "Follow Aircraft: not saved, no right to write config.ini",
     "Start it with administrator rights"},
    {"mnu_RangeRings", "Range Rings: not saved, no right to write config.ini",
     "Start it with administrator rights"},
    {"mnu_de", "de5: nicht gespeichert, keine Schreibrechte für config.ini",
     "Starten Sie ihn mit Administratorrechten"},
    {"mnu_ViewGrid", "de12: nicht gespeichert, keine Schreibrechte für config.ini",
     "Starten Sie ihn"},
    {"mnu_ScaleBar", "Maßstab: nicht gespeichert, keine Schreibrechte für config.ini",
     "Starten Sie ihn"},
    {"mnu_FollowAircraft", "Flugzeug folgen: nicht gespeichert, keine Schreibrechte für config.ini",
     "Starten Sie ihn"},
    {"mnu_RangeRings", "Entfernungsringe: nicht gespeichert, keine Schreibrechte für config.ini",
     "Starten Sie ihn"},
};
TEST_F(WindowTest, ARefusedChoiceIsToldInOneLineOfTheStatusLine) {
    SetUpRows();  // the language menu's caption is the database's place 5
    Start();
    auto* line = Child<QLabel>("lblNotSaved");
    auto* link = Child<QLabel>("lblLinkStatus");
    EXPECT_FALSE(line->isVisible());
    const std::string config = folder.ConfigFile();
    const std::string before = folder.ReadConfig();
    if (!MakeReadOnly(config)) {
        GTEST_SKIP() << "this system writes through the read-only attribute";
    }
    const int clientWidth = window->centralWidget()->width();
    for (const RefusedCase& c : kRefusedCases) {
        Trigger(c.item);
        EXPECT_TRUE(line->isVisible()) << c.item;
        EXPECT_FALSE(link->isVisible()) << c.item;
        EXPECT_EQ(line->text(), QString::fromUtf8(c.line));
        EXPECT_TRUE(line->toolTip().startsWith(QString::fromStdString(config)))
            << line->toolTip().toStdString();
        EXPECT_TRUE(line->toolTip().contains(QString::fromUtf8(c.wayOut)));
        EXPECT_LE(line->x() + line->fontMetrics().horizontalAdvance(line->text()), clientWidth)
            << c.line;
    }
    EXPECT_EQ(folder.ReadConfig(), before);
    EXPECT_TRUE(Child<QAction>("mnu_de")->isChecked());
    EXPECT_TRUE(Child<QAction>("mnu_ScaleBar")->isChecked());
    EXPECT_FALSE(Child<QAction>("mnu_RangeRings")->isChecked()) << "switched on, then off";

    // Its time over, the upper row is back; a choice saved says nothing.
    auto* shown = Child<QTimer>("tmrNotSaved");
    ASSERT_TRUE(shown->isActive());
    shown->setInterval(1);
    QTRY_VERIFY(!line->isVisible());
    EXPECT_TRUE(link->isVisible());
    std::filesystem::permissions(base::Utf8ToPath(config), std::filesystem::perms::owner_all);
    Trigger("mnu_RangeRings");
    EXPECT_FALSE(line->isVisible());
    EXPECT_NE(folder.ReadConfig().find("RangeRings=1"), std::string::npos);
}

TEST_F(WindowTest, LegendShowsTheLanguagesPicturesAndTheStrip) {
    SetUpRows();
    Start();
    Click("cmd_SetCity");
    auto* legend = Child<QLabel>("Img_Legend");
    auto* strip = Child<QLabel>("Img_Legend2");
    Trigger("mnu_legend");
    EXPECT_EQ(window->LegendShown(), 1);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(Child<QAction>("mnu_legend")->isChecked());
    const QImage english = legend->pixmap().toImage();
    const QImage englishStrip = strip->pixmap().toImage();
    EXPECT_EQ(legend->size(),
              QImage(QString(QUORVEL_PACKAGE_DATA) + "/Legend_cities_en.gif").size());

    Trigger("mnu_de");  // swapped in place while shown
    EXPECT_NE(legend->pixmap().toImage(), english);
    EXPECT_EQ(legend->pixmap().toImage(),
              QImage(QString(QUORVEL_PACKAGE_DATA) + "/Legend_cities_de.gif")
                  .convertToFormat(legend->pixmap().toImage().format()));
    EXPECT_NE(strip->pixmap().toImage(), englishStrip);

    Trigger("mnu_legend");
    EXPECT_EQ(window->LegendShown(), 0);
    EXPECT_FALSE(legend->isVisible());
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(Child<QAction>("mnu_legend")->isChecked());
}

TEST_F(WindowTest, InfoPanelIsHiddenByTheNextTickOfTimer3) {
    Start();
    auto* timer = window->findChild<QTimer*>("Timer3");
    timer->start(200);  // the panel's own 9-second cycle, shortened
    Trigger("mnu_Info");
    EXPECT_TRUE(Child("PicInfo")->isVisible());
    EXPECT_EQ(Child<QLabel>("Label8")->text(), "Quorvel MapViewer");
    // The project's version, named as the manager's about page names it.
    EXPECT_EQ(Child<QLabel>("Label9")->text(), "Version " QUORVEL_PROJECT_VERSION);
    QTRY_VERIFY_WITH_TIMEOUT(!Child("PicInfo")->isVisible(), 2000);
}

// Without the key every obstacle position fails to decipher and the layer
// stays empty; the window must say why, in the language chosen.
struct KeyCase {
    const char* name;
    const char* config;
    const char* said;  // part of the notice
};

[[maybe_unused]] void PrintTo(const KeyCase& tested, std::ostream* out) {
    *out << tested.name;
}

class MissingKeyTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MissingKeyTest, TheObstaclesCommandShowsWhyNothingIsDrawn) {
    SetUpRows();
    folder.WriteConfig(GetParam().config);
    Start();
    EXPECT_FALSE(Child("PicInfo")->isVisible());
    Click("cmd_SetObjects");
    EXPECT_EQ(MarkerCount(window->State().MarkerPool), 0);
    ASSERT_TRUE(Child("PicInfo")->isVisible());
    auto* notice = Child<QLabel>("lblKeyNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(QString::fromUtf8(GetParam().said)))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains("[Daten] Schluessel"));
}

INSTANTIATE_TEST_SUITE_P(
    Notice, MissingKeyTest,
    ::testing::Values(KeyCase{"EnglishWithoutTheSection", "[Sprache]\nLanguage=English\n",
                              "positions can't be read because the key is missing from config.ini"},
                      KeyCase{"GermanWithoutTheSection", "[Sprache]\nLanguage=Deutsch\n",
                              "Positionen können nicht gelesen werden, weil der "
                              "Schlüssel in config.ini fehlt"},
                      KeyCase{"EmptyKey", "[Daten]\nSchluessel=\n",
                              "the key is missing from config.ini"},
                      KeyCase{"NoConfigAtAll", "", "the key is missing from config.ini"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(WindowTest, TheKeyNoticeFollowsTheLanguageAndStaysAwayWhileTheKeyIsThere) {
    SetUpRows();
    folder.WriteConfig("[Sprache]\nLanguage=English\n");
    Start();
    Trigger("mnu_de");
    Trigger("mnu_Info");
    EXPECT_TRUE(Child<QLabel>("lblKeyNotice")->text().contains("Schlüssel in config.ini fehlt"));

    folder.WriteConfig("[Daten]\nSchluessel=RJ0937\n");
    Start();
    Click("cmd_SetObjects");
    EXPECT_EQ(MarkerCount(window->State().MarkerPool), 1);
    EXPECT_FALSE(Child("PicInfo")->isVisible());
    Trigger("mnu_Info");
    EXPECT_TRUE(Child("PicInfo")->isVisible());
    EXPECT_FALSE(Child("lblKeyNotice")->isVisible());
}

// The window's bold font is for its controls; the menu bar keeps the
// platform's menu font, as the manager's does.
TEST_F(WindowTest, TheMenuBarKeepsThePlatformsMenuFont) {
    Start();
    QMenuBar* bar = window->menuBar();
    EXPECT_FALSE(bar->font().bold());
    EXPECT_EQ(bar->font().toString(), QApplication::font(bar).toString());
    for (const char* menu : {"mnu_main", "mnu_View", "mnu_hilfe"}) {
        EXPECT_FALSE(Child<QMenu>(menu)->font().bold()) << menu;
    }
    EXPECT_TRUE(Child("Label3")->font().bold()) << "the status captions stay bold";
}

TEST_F(WindowTest, PointerReadOutShowsTheDegreesUnderThePointer) {
    Start();
    auto* latitude = Child<QLabel>("label4");
    // Nothing is read off the map before the pointer was over it.
    QTRY_COMPARE(latitude->text(), QString());
    EXPECT_EQ(Child<QLabel>("Label6")->text(), QString());
    // The centre of the canvas is latitude 51, longitude 10.5.
    const QPoint centre(Px(MapWidth() / 2), Px(MapHeight() / 2));
    QMouseEvent move(QEvent::MouseMove, centre, window->Canvas()->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->Canvas(), &move);
    QTRY_COMPARE(latitude->text(), QString(" 51°"));
    QTRY_COMPARE(Child<QLabel>("Label6")->text(), QString(" 10.5°"));
}

TEST_F(WindowTest, ScrollBarsFitTheCanvasAndMoveItByOneAndAHalfTwipsPerUnit) {
    Start();
    Click("cmd_ZoomIn");
    Click("cmd_ZoomIn");
    auto* vertical = Child<QScrollBar>("VScroll1");
    auto* horizontal = Child<QScrollBar>("HScroll1");
    // Window 9000 x 12000: viewport 8625 x 10055.
    const QSize map = MapSize("Normal_100.jpg");
    const int verticalMax = qRound((map.height() * 15 - 10055) / 1.5);
    const int horizontalMax = qRound((map.width() * 15 - 8625) / 1.5);
    EXPECT_EQ(vertical->maximum(), verticalMax);
    EXPECT_EQ(horizontal->maximum(), horizontalMax);
    EXPECT_EQ(vertical->singleStep(), 100);
    EXPECT_EQ(vertical->pageStep(), 500);

    vertical->setValue(10000);
    horizontal->setValue(3000);
    EXPECT_EQ(window->Canvas()->pos(), QPoint(Px(-4500), Px(-15000)));
    EXPECT_EQ(window->State().Picture2.Top, -15000);

    // Back to step 1: the point at the view's centre stays there as far as
    // the smaller map's ranges allow, and the canvas follows the bars.
    const double centreDown = (15000 + 10055 / 2.0) / Twips(map.height());
    Click("cmd_ZoomOut");
    Click("cmd_ZoomOut");
    const int smallMax = qRound((MapHeight() - 10055) / 1.5);
    EXPECT_EQ(vertical->maximum(), smallMax);
    const int kept = qRound((centreDown * MapHeight() - 10055 / 2.0) / 1.5);
    EXPECT_NEAR(vertical->value(), std::clamp(kept, 0, smallMax), 1);
    EXPECT_EQ(window->Canvas()->y(), Px(-1.5 * vertical->value()));
}

TEST_F(WindowTest, LayoutOfAWindowOf9000By12000Twips) {
    Start();
    window->LayoutFor(9000, 12000);
    struct Place {
        const char* name;
        double left, top, width, height;
    };
    const Place places[] = {
        {"HScroll1", 0, 10415, 8625, 255},      {"VScroll1", 8610, 360, 255, 10055},
        {"Picture1", 0, 360, 8625, 10055},      {"Img_Legend", 5500, 400, 1335, 1095},
        {"Img_Legend2", 1000, 9930, 7560, 435}, {"PicInfo", 1552.5, 2835, 5895, 3495},
        {"Label2", 7320, 10705, 1215, 255},     {"Label3", 2760, 10905, 735, 255},
        {"label4", 3600, 10905, 1815, 255},     {"Label5", 5040, 10905, 975, 255},
        {"Label6", 6000, 10905, 1575, 255},     {"MenuLeiste", 0, 10710, 27000, 630},
    };
    for (const Place& place : places) {
        EXPECT_EQ(Child(place.name)->geometry(),
                  PxRect(place.left, place.top, place.width, place.height))
            << place.name;
    }
    // A window too small for the viewport: the negative sizes are passed over.
    window->LayoutFor(300, 1500);
    EXPECT_EQ(Child("Picture1")->size(), PxRect(0, 0, 8625, 10055).size());
    EXPECT_EQ(Child("HScroll1")->y(), Px(1500 - 1585));
}

// Without the database the menus and tooltips take the package's own texts
// in the window's language, so that every menu can still be reached.
TEST_F(WindowTest, AMissingDatabaseGivesBuiltInCaptionsAndNoMarkers) {
    ProgramFolder empty(false);
    window = empty.Window();
    window->Load();
    EXPECT_EQ(empty.messageBoxes, 1);
    const struct {
        const char* item;
        const char* english;
        const char* german;
    } captions[] = {
        {"mnu_main", "Program", "Programm"},
        {"mnu_End", "Exit", "Beenden"},
        {"mnu_language", "Language", "Sprache"},
        {"mnu_zoomIn", "Zoom in", "Vergrößern"},
        {"mnu_FSConect", "Connect to FS2004", "Mit FS2004 verbinden"},
    };
    for (const auto& c : captions) {
        EXPECT_EQ(Child<QAction>(c.item)->text().toStdString(), c.english) << c.item;
    }
    EXPECT_EQ(Child<QAction>("mnu_hilfe")->text(), "?");
    EXPECT_EQ(Child("cmd_SetCity")->toolTip(), "Show cities");
    Trigger("mnu_de");
    for (const auto& c : captions) {
        EXPECT_EQ(Child<QAction>(c.item)->text().toStdString(), c.german) << c.item;
    }
    EXPECT_EQ(Child("cmd_SetCity")->toolTip(), QString::fromUtf8("Städte einblenden"));
    // Every item of every menu and every tool button says what it is.
    const std::function<void(const QMenu*)> named = [&named](const QMenu* menu) {
        for (const QAction* item : menu->actions()) {
            EXPECT_TRUE(item->isSeparator() || !item->text().isEmpty())
                << item->objectName().toStdString();
            if (item->menu() != nullptr) {
                named(item->menu());
            }
        }
    };
    for (const QAction* top : window->menuBar()->actions()) {
        EXPECT_FALSE(top->text().isEmpty()) << top->objectName().toStdString();
        named(top->menu());
    }
    for (const QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->isVisible()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        }
    }
    EXPECT_EQ(Child<QComboBox>("ComboLand")->count(), 0);
    EXPECT_EQ(Child<QComboBox>("ComboLand")->placeholderText(), "Bundesland wählen");
    for (const char* button : {"cmd_SetCity", "cmd_SetAirport", "cmd_SetObjects"}) {
        Click(button);
        EXPECT_EQ(MarkerCount(window->State().MarkerPool), 0) << button;
    }
    Click("cmd_ViewGrid");  // the grid needs no database
    EXPECT_EQ(MarkerCount(window->State().MarkerPool), 17);
}

// A program folder such as "C:\Flüge Ärger\Quorvel": its map, its markers'
// pictures and its database are found by the folder's UTF-8 name.
TEST_F(WindowTest, AProgramFolderWithLettersBeyondAsciiShowsItsMapAndMarkers) {
    ProgramFolder accented(true, "Flüge Ärger");
    accented.Exec("INSERT INTO Airfields VALUES ('Frankfurt', 'EDDF', 11, '50,0', '8,5');");
    window = accented.Window();
    window->Load();
    Show();
    const QImage map = QImage(QString(QUORVEL_PACKAGE_DATA) + "/Normal_25.jpg")
                           .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(window->Canvas()->size(), map.size());
    // The map everywhere but under the aircraft's icon at its designed place
    // (its symbol's square, give or take the pixel it is rounded to).
    QImage shown = CanvasImage().convertToFormat(QImage::Format_RGB32);
    const QSize symbol = AircraftSymbol(0, true).size();
    const QPointF centre = IconCentre(kAircraftDesignedCorner);
    const QRect icon(
        (centre - QPointF(symbol.width(), symbol.height()) / 2).toPoint() - QPoint(1, 1),
        symbol + QSize(2, 2));
    QPainter(&shown).drawImage(icon.topLeft(), map.copy(icon));
    EXPECT_EQ(shown, map);
    Click("cmd_SetAirport");
    ASSERT_EQ(MarkerCount(window->State().MarkerPool), 1);
    const Marker& airfield = window->State().MarkerPool.At(1);
    const QPoint inside(Px(airfield.Left) + 5, Px(airfield.Top) + 5);
    EXPECT_NE(CanvasImage().pixel(inside), map.pixel(inside));
}

TEST_F(WindowTest, ChoosingAStateShowsItsObjectsOnTop) {
    SetUpRows();
    folder.Exec("INSERT INTO Objects VALUES ('Tower', 7, 9, 50.5, 9.5, '', '');");
    Start();
    Click("cmd_ViewGrid");
    auto* chooser = Child<QComboBox>("ComboLand");
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    const MarkerPoolModel& pool = window->State().MarkerPool;
    ASSERT_EQ(MarkerCount(pool), 18);
    EXPECT_EQ(pool.At(18).ToolTip, "Tower");
    EXPECT_EQ(Child<QLabel>("Label2")->text(), " 18");
}

TEST_F(WindowTest, HiddenEncryptionCommandFillsTheHiddenColumnsAndSaysFertig) {
    folder.Exec("INSERT INTO Objects VALUES ('Mast', 1, 3, '51,5', '10,25', '', '');");
    Start();
    Child<QPushButton>("Command1")->click();
    EXPECT_EQ(folder.messageBoxes, 2);
    EXPECT_EQ(folder.lastMessage, "fertig");
    // The objects layer now finds the object where its plain columns put it.
    Click("cmd_SetObjects");
    ASSERT_EQ(MarkerCount(window->State().MarkerPool), 1);
    EXPECT_DOUBLE_EQ(window->State().MarkerPool.At(1).Top,
                     MapHeight() - (4.5 * MapHeight() / 8 + 75));
}

TEST_F(WindowTest, EndEndsTheProgramAtOnce) {
    Start();
    EXPECT_EQ(folder.endings, 0);
    Trigger("mnu_End");
    EXPECT_EQ(folder.endings, 1);
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
