// The window as a pilot finds it from one start to the next: a broken
// install told in the info panel, the view remembered, the keys, the zoom
// buttons at the ends, a window of any size, the state view offered and the
// info panel's facts.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "qtshared/twips.h"
#include "viewer/app/main_window.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/app/view_keeper.h"
#include "viewer/core/config/config_keys.h"
#include "viewer/core/database/install_check.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/view/layout.h"

namespace quorvel::viewer::app::testing {
namespace {

namespace fs = std::filesystem;

class WindowViewTest : public WindowFixture {
  protected:
    // Keys go to the active window, as the user's do.
    void StartActive() {
        Start();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The fixture's folder holds a data subfolder next to its config file; the broken-install
    // cases below delete, shrink or overwrite files under this path.
    fs::path Data() const { return fs::path(folder.Path()) / "data"; }

    QString InstallNotice() {
        // Zero-width spaces are removed so that contains() can match whole phrases in the notice
        // text even where the label holds such break points.
        return Child<QLabel>("lblInstallNotice")->text().remove(QChar(0x200b));
    }

    // The distance (twips on the canvas) between two positions at the
    // window's zoom step.
    double CanvasDistance(GeoPoint a, GeoPoint b) {
        // The canvas size comes from Picture2 in the window's state, so the same pair of positions
        // gives a larger distance at a higher zoom step.
        const TwipSize canvas{window->State().Picture2.Width, window->State().Picture2.Height};
        const MapPoint pa = GeoToCanvas(canvas, a);
        const MapPoint pb = GeoToCanvas(canvas, b);
        // std::hypot keeps the result non-negative whichever point lies further up or left.
        return std::hypot(pa.Top - pb.Top, pa.Left - pb.Left);
    }
};

// --- A broken install says so, once, in the info panel ---

struct BrokenInstall {
    const char* name;
    std::function<void(const fs::path& data, const fs::path& config)> Break;
    const char* english;  // a piece of the English sentence
    const char* german;
};

class BrokenInstallTest : public WindowViewTest,
                          public ::testing::WithParamInterface<BrokenInstall> {};

TEST_P(BrokenInstallTest, TheInfoPanelSaysWhatIsWrongInTheWindowsLanguage) {
    // The damage has to happen before Start(), so the check at start-up finds the broken install.
    GetParam().Break(Data(), folder.ConfigFile());
    Start();
    // Only the start-up's separator box: no modal box for the problem.
    EXPECT_EQ(folder.messageBoxes, 1);
    EXPECT_TRUE(Child("PicInfo")->isVisible());
    QLabel* notice = Child<QLabel>("lblInstallNotice");
    // Both the panel and the notice label must be visible; a visible panel with an empty or hidden
    // notice would fail here.
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(InstallNotice().contains(GetParam().english)) << InstallNotice().toStdString();
    // The panel holds the whole notice below its own texts.
    EXPECT_LE(notice->geometry().bottom(), Child("PicInfo")->height());
    // The notice's top may not lie above Label10's bottom edge, so the notice never overlaps the
    // panel's own texts.
    EXPECT_GE(notice->y(), Child("Label10")->geometry().bottom());

    // Switching the window's language must rewrite a notice that is already shown, not only
    // notices raised later.
    Trigger("mnu_de");
    EXPECT_TRUE(InstallNotice().contains(QString::fromUtf8(GetParam().german)))
        << InstallNotice().toStdString();
    // The program goes on: the panel hides with Timer3 as the key's notice
    // does.
    Child<QTimer>("Timer3")->start(100);
    QTRY_VERIFY_WITH_TIMEOUT(!Child("PicInfo")->isVisible(), 2000);
}

const BrokenInstall kBrokenInstalls[] = {
    {"DataFolderMissing", [](const fs::path& data, const fs::path&) { fs::remove_all(data); },
     "The data folder is missing", "Der Datenordner fehlt"},
    {"DatabaseMissing",
     [](const fs::path& data, const fs::path&) { fs::remove(data / "objects.jpg"); },
     "The object database is missing", "Die Objektdatenbank fehlt"},
    {"DatabaseCutShort",
     [](const fs::path& data, const fs::path&) {
         // Halving the size keeps the file present but truncated, e.g. a 100 000-byte file becomes
         // 50 000 bytes.
         fs::resize_file(data / "objects.jpg", fs::file_size(data / "objects.jpg") / 2);
     },
     "cut short", "unvollständig"},
    {"NotADatabase",
     [](const fs::path& data, const fs::path&) {
         // The file is truncated and refilled with 4096 'x' bytes: it exists and has a plausible
         // size, but its content is not a database.
         std::ofstream(data / "objects.jpg", std::ios::binary | std::ios::trunc)
             << std::string(4096, 'x');
     },
     "is not a database", "ist keine Datenbank"},
    {"ConfigUnreadable",
     [](const fs::path&, const fs::path& config) {
         // Replacing the config file with a directory of the same name leaves the path present but
         // unreadable as a file.
         fs::remove(config);
         fs::create_directory(config);
     },
     "config.ini can't be read", "config.ini kann nicht gelesen werden"},
};

// The name generator uses each case's name field, so a failure reports the case, such as
// DatabaseMissing, instead of an index.
INSTANTIATE_TEST_SUITE_P(Installs, BrokenInstallTest, ::testing::ValuesIn(kBrokenInstalls),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(WindowViewTest, ASoundInstallShowsNoNoticeAndNoPanel) {
    Start();
    EXPECT_FALSE(Child("lblInstallNotice")->isVisible());
    EXPECT_FALSE(Child("PicInfo")->isVisible());
    // Opening the info panel by hand on a sound install still shows no notice label.
    Trigger("mnu_Info");
    EXPECT_FALSE(Child("lblInstallNotice")->isVisible());
}

TEST_F(WindowViewTest, EachProblemIsSaidOnceAndTheInfoItemShowsItAgain) {
    fs::remove(Data() / "objects.jpg");
    Start();
    const QString said = InstallNotice();
    // The missing file's name must appear exactly once, which catches a problem reported twice in
    // the same notice.
    EXPECT_EQ(said.count("objects.jpg"), 1) << said.toStdString();
    // The panel is hidden by hand so the menu item, not the start-up, must bring the notice back,
    // with the same text as before.
    Child("PicInfo")->hide();
    Trigger("mnu_Info");
    EXPECT_TRUE(Child("lblInstallNotice")->isVisible());
    EXPECT_EQ(InstallNotice(), said);
}

// --- The view remembered ---

TEST_F(WindowViewTest, TheViewIsRestoredAtTheNextStartAsItWasLeft) {
    // StartActive is needed because the arrow keys below reach only the active window.
    StartActive();
    Click("cmd_SetCity");
    Click("cmd_ViewGrid");
    Trigger("mnu_zoomIn");
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Down);
    // The centre is taken before close(), since the next start must reproduce it from the saved
    // config alone.
    const GeoPoint centre = ViewCentre(window->State());
    window->close();
    const std::string config = folder.ReadConfig();
    // The view is expected under the [Ansicht] section of the config file written on close.
    EXPECT_NE(config.find("[Ansicht]"), std::string::npos) << config;

    Start();
    const ViewerState& state = window->State();
    // One zoomIn from step 1 gives step 2, which must survive the restart.
    EXPECT_EQ(state.ZoomLevel, 2);
    EXPECT_TRUE(LayerOn(state.LayerFlags, Layer::Cities));
    EXPECT_TRUE(LayerOn(state.LayerFlags, Layer::Grid));
    EXPECT_FALSE(LayerOn(state.LayerFlags, Layer::Water));
    // The restored layer must also show as a checked tool button, not only as a flag in the state.
    EXPECT_TRUE(Child<QToolButton>("cmd_SetCity")->isChecked());
    // At least one marker must exist after the restart, so the layers are drawn again and not only
    // flagged.
    EXPECT_GT(MarkerCount(state.MarkerPool), 0);
    // Within a pixel of where it was.
    EXPECT_LE(CanvasDistance(ViewCentre(state), centre), 15.0);
}

TEST_F(WindowViewTest, TheWindowsSizeIsRestoredAndADamagedOneIgnored) {
    // In twips, 750, 450, 9000 and 8550 are 50, 30, 600 and 570 pixels at 15 twips each, which is
    // the frame expected below.
    folder.WriteConfig(
        "[Ansicht]\nWindowLeft=750\nWindowTop=450\nWindowWidth=9000\nWindowHeight=8550\n");
    Load();
    window->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->frameGeometry(), QRect(50, 30, 600, 570));
    window->close();

    // Every value here is damaged: a non-numeric width, zoom step 7 beyond the last step 3, and a
    // latitude above 90.
    folder.WriteConfig("[Ansicht]\nWindowWidth=abc\nZoomLevel=7\nCentreLatitude=91\n");
    Start();
    // The damaged zoom step is not clamped to 3 but falls back to step 1.
    EXPECT_EQ(window->State().ZoomLevel, 1);
    // Only the size is compared, because the position comes from the unreadable values' defaults.
    EXPECT_EQ(window->frameGeometry().size(), PxRect(0, 0, 9000, 12000).size());
}

TEST_F(WindowViewTest, FollowIsReadOnceFromItsOldPlaceAndKeptInTheViewsSection) {
    // FollowAircraft is written under [Sprache] here, where the view section does not hold it.
    folder.WriteConfig("[Sprache]\nLanguage=English\nFollowAircraft=1\n");
    Start();
    EXPECT_TRUE(window->Moving().Follow);
    EXPECT_TRUE(Child<QToolButton>("cmd_FollowAircraft")->isChecked());
    Click("cmd_FollowAircraft");
    const std::string config = folder.ReadConfig();
    const auto view = config.find("[Ansicht]");
    ASSERT_NE(view, std::string::npos) << config;
    // The search starts at [Ansicht], so the 0 must be written inside or after the view section.
    EXPECT_NE(config.find("FollowAircraft=0", view), std::string::npos) << config;
    // The first FollowAircraft anywhere in the file must be the one found from [Ansicht] on, so no
    // earlier copy is left behind.
    EXPECT_EQ(config.find("FollowAircraft"), config.find("FollowAircraft", view)) << config;

    // A second start reads the saved 0 and not the old key, so follow stays off.
    Start();
    EXPECT_FALSE(window->Moving().Follow);
}

// --- Keys and the zoom buttons at the ends ---

TEST_F(WindowViewTest, PlusAndMinusZoomWithOrWithoutCtrlAndTheMenuShowsThem) {
    StartActive();
    // The menu must show plain + and - as its shortcuts even though Ctrl-modified presses work
    // too.
    EXPECT_EQ(Child<QAction>("mnu_zoomIn")->shortcut(), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(Child<QAction>("mnu_ZoomOut")->shortcut(), QKeySequence(Qt::Key_Minus));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } presses[] = {{Qt::Key_Plus, Qt::NoModifier, 2},  {Qt::Key_Plus, Qt::ControlModifier, 3},
                   {Qt::Key_Plus, Qt::NoModifier, 3},  {Qt::Key_Minus, Qt::ControlModifier, 2},
                   {Qt::Key_Minus, Qt::NoModifier, 1}, {Qt::Key_Minus, Qt::NoModifier, 1}};
    for (const auto& press : presses) {
        QTest::keyClick(window.get(), press.key, press.modifiers);
        EXPECT_EQ(window->State().ZoomLevel, press.zoom) << press.key << " " << press.modifiers;
    }
}

TEST_F(WindowViewTest, ArrowAndPageKeysPanTheMapAndStopFollowing) {
    StartActive();
    Trigger("mnu_zoomIn");
    // At step 3 the map is larger than the view, so even a page step moves the canvas by its full
    // amount without hitting an edge.
    Trigger("mnu_zoomIn");  // room to pan a page each way
    // Follow is toggled before panning; the final check expects it to be off after the keys.
    Click("cmd_FollowAircraft");
    const QSize view = Child("Picture1")->size();
    const struct {
        Qt::Key key;
        int down, across;  // pixels the content moves
    } presses[] = {
        {Qt::Key_Right, 0, -view.width() / 8},       {Qt::Key_Down, -view.height() / 8, 0},
        {Qt::Key_Left, 0, view.width() / 8},         {Qt::Key_PageDown, -view.height() * 9 / 10, 0},
        {Qt::Key_PageUp, view.height() * 9 / 10, 0}, {Qt::Key_Up, view.height() / 8, 0}};
    for (const auto& press : presses) {
        const QPoint before = window->Canvas()->pos();
        QTest::keyClick(window.get(), press.key);
        // The canvas position difference is compared exactly, so a rounding of even one pixel
        // fails.
        EXPECT_EQ(window->Canvas()->pos() - before, QPoint(press.across, press.down)) << press.key;
    }
    EXPECT_FALSE(window->Moving().Follow);
}

TEST_F(WindowViewTest, ZoomButtonsStayInTheirPlacesAndAreDisabledAtTheEnds) {
    Start();
    const struct {
        int zoom;
        // Steps 1 to 3 are the only steps; zoom in is off only at 3 and zoom out only at 1.
        bool in, out;
    } steps[] = {{1, true, false}, {2, true, true}, {3, false, true}};
    for (const auto& step : steps) {
        // The steps are listed in ascending order, so clicking zoom in until each one is reached
        // never needs zoom out.
        while (window->State().ZoomLevel < step.zoom) {
            Click("cmd_ZoomIn");
        }
        for (const char* name : {"cmd_ZoomIn", "cmd_ZoomOut"}) {
            // Both buttons stay visible at every step; disabling, not hiding, marks the ends.
            EXPECT_TRUE(Child(name)->isVisible()) << name << " at step " << step.zoom;
        }
        EXPECT_EQ(Child("cmd_ZoomIn")->isEnabled(), step.in) << step.zoom;
        EXPECT_EQ(Child("cmd_ZoomOut")->isEnabled(), step.out) << step.zoom;
        // The menu items follow the same enabled state as the buttons.
        EXPECT_EQ(Child<QAction>("mnu_zoomIn")->isEnabled(), step.in) << step.zoom;
        EXPECT_EQ(Child<QAction>("mnu_ZoomOut")->isEnabled(), step.out) << step.zoom;
    }
}

// --- Any window size ---

TEST_F(WindowViewTest, ThePlaceAtTheViewsCentreStaysThereOnResizeAndZoomCycles) {
    StartActive();
    Trigger("mnu_zoomIn");
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Down);
    const GeoPoint centre = ViewCentre(window->State());
    for (const QSize size : {QSize(900, 800), QSize(500, 450), QSize(700, 900)}) {
        window->resize(size);
        // qWait(0) lets queued resize and layout events run before the centre is read.
        QTest::qWait(0);
        EXPECT_LE(CanvasDistance(ViewCentre(window->State()), centre), 15.0)
            << size.width() << "x" << size.height();
    }
    // Three in-and-out cycles must not let rounding drift the centre by more than a pixel.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Trigger("mnu_zoomIn");
        Trigger("mnu_ZoomOut");
    }
    EXPECT_LE(CanvasDistance(ViewCentre(window->State()), centre), 15.0);
}

// Step 1 shows the whole map, so its view can't be centred on the place;
// the place comes back all the same, at step 2 and after a large window.
TEST_F(WindowViewTest, ThePlaceComesBackAfterStepOneAndAWindowLargerThanTheMap) {
    StartActive();
    Trigger("mnu_zoomIn");
    // Three steps right and one down move the centre far enough that step 1's whole-map view
    // cannot be centred on it.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(window.get(), key);
    }
    const GeoPoint centre = ViewCentre(window->State());
    const QSize normal = window->size();
    Trigger("mnu_ZoomOut");
    // ASSERT rather than EXPECT: if step 1 already held this centre, the later checks would prove
    // nothing.
    ASSERT_GT(CanvasDistance(ViewCentre(window->State()), centre), 15.0)
        << "step 1 holds the view back";
    Trigger("mnu_zoomIn");
    EXPECT_LE(CanvasDistance(ViewCentre(window->State()), centre), 15.0) << "zoom cycle";
    // These sizes are larger than the map in both directions, in width only and in height only;
    // each must leave the centre intact when the normal size returns.
    for (const QSize large : {QSize(1500, 1150), QSize(1580, 400), QSize(300, 1150)}) {
        window->resize(large);
        QTest::qWait(0);
        window->resize(normal);
        QTest::qWait(0);
        EXPECT_LE(CanvasDistance(ViewCentre(window->State()), centre), 15.0)
            << large.width() << "x" << large.height() << ", then normal";
    }
    // Zooming out and enlarging the window are combined here, and are undone in the reverse order.
    Trigger("mnu_ZoomOut");
    window->resize(QSize(1500, 1150));
    QTest::qWait(0);
    Trigger("mnu_zoomIn");
    window->resize(normal);
    QTest::qWait(0);
    EXPECT_LE(CanvasDistance(ViewCentre(window->State()), centre), 15.0) << "both";
}

TEST_F(WindowViewTest, TheWindowOpensShowingAllOfStepOneWhereTheScreenHoldsIt) {
    // Load() without showing is enough, since only the opening-size calculation is under test.
    Load();
    const TwipSize canvas{window->State().Picture2.Width, window->State().Picture2.Height};
    const struct {
        const char* screen;
        TwipRect area;  // twips
        bool whole;
    } screens[] = {{"1600x1200", {0, 0, 24000, 18000}, true},
                   {"1920x1040", {0, 40 * 15, 28800, 15600}, true},
                   {"800x600", {0, 0, 12000, 9000}, false},
                   {"1024x768", {0, 0, 15360, 11520}, false}};
    for (const auto& screen : screens) {
        const TwipSize opening = OpeningSize(window->State(), screen.area);
        // The opening width may exceed 9000 twips only as far as the screen area's width allows.
        EXPECT_LE(opening.Width, std::max(9000.0, screen.area.Width)) << screen.screen;
        // A fresh state with only the canvas size set isolates the opening size from the window's
        // own state.
        ViewerState state;
        state.Picture2.Width = canvas.Width;
        state.Picture2.Height = canvas.Height;
        (void)Resize(state, opening.Width, opening.Height);
        const bool whole =
            state.Picture1.Width >= canvas.Width && state.Picture1.Height >= canvas.Height;
        EXPECT_EQ(whole, screen.whole) << screen.screen;
        if (!screen.whole) {  // as designed
            // On the smaller screens the opening falls back to 9000 by 12000 twips, 600 by 800
            // pixels.
            EXPECT_EQ(opening.Width, 9000) << screen.screen;
            EXPECT_EQ(opening.Height, 12000) << screen.screen;
        }
    }
}

TEST_F(WindowViewTest, ScrollBarsShowOnlyWhereTheMapIsLargerThanTheView) {
    Start();
    const QSize map = window->Canvas()->size();
    // The window is made 100 pixels wider and 300 taller than the canvas, so the map fits in both
    // directions at step 1.
    window->resize(map + QSize(100, 300));
    QTest::qWait(0);
    EXPECT_FALSE(Child("HScroll1")->isVisible());
    EXPECT_FALSE(Child("VScroll1")->isVisible());
    // One zoom step enlarges the map past this window size, so both bars must appear.
    Trigger("mnu_zoomIn");
    EXPECT_TRUE(Child("HScroll1")->isVisible());
    EXPECT_TRUE(Child("VScroll1")->isVisible());
}

// --- The state view and the info panel's facts ---

TEST_F(WindowViewTest, TheStateViewIsOfferedWithTheDatabasesStates) {
    // Two states are inserted so the list order and both texts can be checked.
    folder.Exec("INSERT INTO Land VALUES ('Bayern', 2); INSERT INTO Land VALUES ('Hessen', 7);");
    Start();
    QAction* item = Child<QAction>("mnu_chooseCountry");
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    // The states' list opens as a menu under the tool bar's button, never as
    // a box of its own over the map.
    auto* chooser = Child<QComboBox>("ComboLand");
    // The combo box only holds the list and stays hidden; the menu is what the user sees.
    EXPECT_FALSE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->itemText(0), "Bayern");
    auto* states = Child<QMenu>("mnu_States");
    EXPECT_TRUE(states->isVisible());
    ASSERT_GE(states->actions().size(), 2);
    EXPECT_EQ(states->actions().at(0)->text(), "Bayern");
    EXPECT_EQ(states->actions().at(1)->text(), "Hessen");
    // The menu opened by the trigger is closed before the tool button and View menu checks.
    states->hide();
    EXPECT_TRUE(Child<QToolButton>("cmd_ChooseState")->isEnabled());
    // The same menu is reachable as a submenu of the View menu.
    EXPECT_TRUE(Child<QMenu>("mnu_View")->actions().contains(states->menuAction()));
}

// Chosen from the View menu's list: the state's objects in their own kinds'
// pictures, the view on them and a line that names the state, in the
// window's language, through zoom steps until the line's button leaves it.
TEST_F(WindowViewTest, AChosenStateIsShownNamedAndKeptUntilLeft) {
    // Both objects carry 7, Hessen's number. Their third values, 9 and 7, match the pictures
    // Object_09 and Object_07 expected below.
    folder.Exec(
        "INSERT INTO Land VALUES ('Bayern', 2); INSERT INTO Land VALUES ('Hessen', 7);"
        "INSERT INTO Objects VALUES ('Tower', 7, 9, 50.5, 9.5, '', '');"
        "INSERT INTO Objects VALUES ('Mast', 7, 7, 49.5, 8.5, '', '');");
    Start();
    Trigger("mnu_zoomIn");
    Click("cmd_ViewGrid");
    auto* states = Child<QMenu>("mnu_States");
    // Index 1 is Hessen, the second state inserted.
    states->actions().at(1)->trigger();
    const auto stateMarkers = [this] {
        std::vector<std::string> pictures;
        const MarkerPoolModel& pool = window->State().MarkerPool;
        // The marker pool is indexed from 1 to MarkerCount inclusive.
        for (int n = 1; n <= MarkerCount(pool); ++n) {
            if (pool.At(n).Source.Kind == MarkerKind::StateObject) {
                pictures.push_back(pool.PicturePath(pool.At(n)));
            }
        }
        return pictures;
    };
    EXPECT_EQ(stateMarkers(),
              (std::vector<std::string>{"data/Object_09.gif", "data/Object_07.gif"}));
    EXPECT_TRUE(states->actions().at(1)->isChecked());
    // The view is centred between the two objects: (50.5 + 49.5) / 2 = 50 and (9.5 + 8.5) / 2 = 9.
    EXPECT_LE(CanvasDistance(ViewCentre(window->State()), GeoPoint{50, 9}), 15.0);
    auto* line = Child<QLabel>("lblStateView");
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QString::fromUtf8("State view Hessen: 2 objects. “Leave” shows the "
                                              "whole map again."));
    EXPECT_FALSE(Child<QComboBox>("ComboLand")->isVisible());
    // The line is rewritten in the new language while it is still shown, including its quotation
    // marks and the button's text.
    Trigger("mnu_de");
    EXPECT_EQ(line->text(), QString::fromUtf8("Landesansicht Hessen: 2 Objekte. „Verlassen“ "
                                              "zeigt wieder die ganze Karte."));
    EXPECT_EQ(Child<QPushButton>("cmd_LeaveStateView")->text(), "Verlassen");
    // From step 2 this goes to 3, then 2, then 1, and the state view survives each step.
    Trigger("mnu_zoomIn");
    Trigger("mnu_ZoomOut");
    Trigger("mnu_ZoomOut");
    EXPECT_EQ(stateMarkers().size(), 2u) << "kept across the zoom steps";
    EXPECT_TRUE(line->isVisible());
    Child<QPushButton>("cmd_LeaveStateView")->click();
    EXPECT_TRUE(stateMarkers().empty());
    EXPECT_FALSE(line->isVisible());
    // The grid turned on before choosing the state remains, so the marker count after leaving is
    // not zero.
    EXPECT_EQ(MarkerCount(window->State().MarkerPool), 17) << "the grid stays";
    EXPECT_FALSE(states->actions().at(1)->isChecked());
}

TEST_F(WindowViewTest, WithoutStatesTheItemStaysGreyed) {
    Start();
    EXPECT_FALSE(Child<QAction>("mnu_chooseCountry")->isEnabled());
}

TEST_F(WindowViewTest, TheInfoPanelNamesNoPlaceholderAddressInEitherLanguage) {
    Start();
    // German is chosen last, so the checks after the loop see German texts before switching back
    // to English.
    for (const char* item : {"mnu_en", "mnu_de"}) {
        Trigger(item);
        // Every label in the panel is checked in both languages, not only the address labels.
        for (QLabel* label : Child("PicInfo")->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->text().contains("example")) << label->objectName().toStdString();
        }
    }
    EXPECT_EQ(Child<QLabel>("Label13")->text(), "Keine Web- oder E-Mail-Adresse");
    Trigger("mnu_en");
    EXPECT_EQ(Child<QLabel>("Label12")->text(), "Source: in the package");
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
