// Asking the map as a pilot does: the tooltip of the marker under the
// pointer whatever name lies over it, a click on a marker for what the
// database holds of it, the search box (Ctrl+F) that centres on and marks
// the place chosen, and the legend that says what the layers on show.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <vector>

#include "qtshared/twips.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/place_panel.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app::testing {
namespace {

class AskTheMap : public WindowFixture {
  protected:
    void SetUpRows() {
        folder.Exec(
            "INSERT INTO Airfields VALUES ('Frankfurt/Main', 'EDDF', 11, '50,0333', '8,5706');"
            "INSERT INTO Objects VALUES ('Sender Feldberg', 7, 1, 50.2, 8.45, '" +
            Hidden("50,2") + "', '" + Hidden("8,45") +
            "');"
            "INSERT INTO Staedte VALUES ('München', 17, '48,1372', '11,5756');"
            "INSERT INTO Staedte VALUES ('Berlin', 17, '52,52', '13,405');"
            "INSERT INTO Land VALUES ('Hessen', 7);");
    }

    const Marker* MarkerOf(MarkerKind kind) {
        for (const Marker& marker : window->State().MarkerPool.Markers()) {
            if (marker.Source.Kind == kind && marker.Visible) {
                return &marker;
            }
        }
        ADD_FAILURE() << "no marker of that kind";
        return nullptr;
    }

    // A click, as the user makes one, on a marker's picture.
    void ClickOn(const Marker& marker) {
        QTest::mouseClick(window->Canvas(), Qt::LeftButton, {},
                          QPoint(Px(marker.Left) + 5, Px(marker.Top) + 5));
    }

    QStringList PanelLines() { return Child<QLabel>("lblPlaceFacts")->text().split('\n'); }

    QWidget* Panel() { return Child("PicPlace"); }
};

// Where a city's name lies over an obstacle, the pointer on the obstacle's
// picture still gets the obstacle's tooltip; on the name alone, none.
TEST_F(AskTheMap, TheToolTipIsTheMarkersWhereverANameLiesOverIt) {
    SetUpRows();
    Start();
    Click("cmd_SetObjects");
    Click("cmd_SetCity");
    const Marker& obstacle = *MarkerOf(MarkerKind::Object);
    ViewerState& state = window->State();
    // The cities' names moved over the obstacle, as a crowded map may leave them.
    for (int n = 1; n <= state.MarkerPool.Count(); ++n) {
        if (state.MarkerPool.At(n).Source.Kind == MarkerKind::City) {
            MarkerLabel& label = state.MarkerPool.GiveLabel(n);
            label.Left = obstacle.Left - 300;
            label.Top = obstacle.Top - 30;
            label.Width = 1500;
            label.Height = 300;
            label.Visible = true;
        }
    }
    window->Canvas()->MarkersChanged();
    const QPoint onPicture(Px(obstacle.Left) + 5, Px(obstacle.Top) + 5);
    EXPECT_EQ(window->Canvas()->ToolTipAt(onPicture), "Sender Feldberg");
    EXPECT_EQ(window->Canvas()->ToolTipAt(onPicture + QPoint(50, 0)), "");
}

// With every layer on, the water and the terrain included, at every zoom
// step: the pointer on an obstacle or an airfield gets its tooltip, on a
// city none (a city has none) rather than that of the grid's line beneath
// it, and a click opens the place's facts. The overlays lie over them as
// pictures only; the grid's lines lie under them.
TEST_F(AskTheMap, EveryMarkerAnswersUnderEveryLayerAtEveryStep) {
    folder.Exec(
        "INSERT INTO Airfields VALUES ('Frankfurt/Main', 'EDDF', 11, '50,0333', '8,5706');"
        // Both on crossings of the grid's lines.
        "INSERT INTO Objects VALUES ('Sender Feldberg', 7, 1, 51, 10, '" +
        Hidden("51,0") + "', '" + Hidden("10,0") +
        "');"
        "INSERT INTO Staedte VALUES ('Crossing Town', 17, '49,0', '9,0');");
    Start();
    for (const char* button : {"cmd_ViewGrid", "cmd_ViewTerrain", "cmd_ViewWater", "cmd_SetAirport",
                               "cmd_SetObjects", "cmd_SetCity"}) {
        Click(button);
    }
    const struct {
        MarkerKind kind;
        const char* toolTip;
        const char* name;
    } places[] = {
        {MarkerKind::Object, "Sender Feldberg", "Sender Feldberg"},
        {MarkerKind::Airfield, "EDDF Frankfurt/Main", "Frankfurt/Main"},
        {MarkerKind::City, "", "Crossing Town"},
    };
    for (int step = 1; step <= 3; ++step) {
        ASSERT_EQ(window->State().ZoomLevel, step);
        for (const auto& place : places) {
            const Marker& marker = *MarkerOf(place.kind);
            const QPoint middle(Px(marker.Left) + 5, Px(marker.Top) + 5);
            EXPECT_EQ(window->Canvas()->ToolTipAt(middle).toStdString(), place.toolTip)
                << place.name << " at step " << step;
            if (*place.toolTip != '\0') {  // as the pointer resting there shows it
                QHelpEvent hover(QEvent::ToolTip, middle, window->Canvas()->mapToGlobal(middle));
                QCoreApplication::sendEvent(window->Canvas(), &hover);
                EXPECT_EQ(QToolTip::text().toStdString(), place.toolTip);
            }
            QTest::mouseClick(window->Canvas(), Qt::LeftButton, {}, middle);
            EXPECT_TRUE(Panel()->isVisible()) << place.name << " at step " << step;
            EXPECT_EQ(Child<QLabel>("lblPlaceName")->text().toStdString(), place.name)
                << "step " << step;
            QToolTip::hideText();
        }
        Trigger("mnu_zoomIn");
    }
}

struct ClickCase {
    MarkerKind kind;
    const char* name;
    std::vector<const char*> english;  // the lines below the name
    std::vector<const char*> german;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class ClickOnAMarker : public AskTheMap, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickOnAMarker, ShowsWhatTheDatabaseHoldsInTheWindowsLanguage) {
    const ClickCase& c = GetParam();
    SetUpRows();
    Start();
    Click("cmd_SetAirport");
    Click("cmd_SetObjects");
    Click("cmd_SetCity");
    EXPECT_FALSE(Panel()->isVisible());
    ClickOn(*MarkerOf(c.kind));
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Child<QLabel>("lblPlaceName")->text().toStdString(), c.name);
    const auto expect = [this](const std::vector<const char*>& lines) {
        QStringList expected;
        for (const char* line : lines) {
            expected << QString::fromUtf8(line);
        }
        EXPECT_EQ(PanelLines(), expected);
    };
    expect(c.english);
    Trigger("mnu_de");  // in place while shown
    expect(c.german);
    // The panel lies inside the view, in its top right corner.
    const QRect view = Child("Picture1")->rect();
    EXPECT_TRUE(view.contains(Panel()->geometry()));
    EXPECT_LT(view.right() - Panel()->geometry().right(), 20);
    Click("cmd_PlaceClose");
    EXPECT_FALSE(Panel()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClickOnAMarker,
    ::testing::Values(
        ClickCase{
            MarkerKind::Airfield,
            "Frankfurt/Main",
            {"Kind: International airport", "Identifier: EDDF", "Position: 50.0333° N, 8.5706° E",
             "Distance and bearing: when connected to the simulator"},
            {"Art: Internationaler Flughafen", "Kennung: EDDF", "Position: 50,0333° N, 8,5706° O",
             "Entfernung und Peilung: mit Verbindung zum Simulator"}},
        ClickCase{MarkerKind::Object,
                  "Sender Feldberg",
                  {"Kind: Radio mast", "State: Hessen", "Position: 50.2000° N, 8.4500° E",
                   "Distance and bearing: when connected to the simulator"},
                  {"Art: Sendemast", "Bundesland: Hessen", "Position: 50,2000° N, 8,4500° O",
                   "Entfernung und Peilung: mit Verbindung zum Simulator"}},
        ClickCase{MarkerKind::City,
                  "München",
                  {"Kind: City of 200,000 inhabitants or more", "Position: 48.1372° N, 11.5756° E",
                   "Distance and bearing: when connected to the simulator"},
                  {"Art: Stadt ab 200.000 Einwohner", "Position: 48,1372° N, 11,5756° O",
                   "Entfernung und Peilung: mit Verbindung zum Simulator"}}));

// A click beside every marker hides the panel; a drag moves the map and
// opens nothing.
TEST_F(AskTheMap, AClickBesideTheMarkersHidesThePanelAndADragOpensNone) {
    SetUpRows();
    Start();
    Click("cmd_SetAirport");
    const Marker& airfield = *MarkerOf(MarkerKind::Airfield);
    const QPoint on(Px(airfield.Left) + 5, Px(airfield.Top) + 5);
    QWidget* canvas = window->Canvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, on);
    QTest::mouseMove(canvas, on + QPoint(40, 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, on + QPoint(40, 30));
    EXPECT_FALSE(Panel()->isVisible());
    ClickOn(airfield);
    EXPECT_TRUE(Panel()->isVisible());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, on + QPoint(60, 60));
    EXPECT_FALSE(Panel()->isVisible());
}

// From the aircraft: great-circle distance and true bearing, three digits;
// without a position, how to get them.
TEST(PlaceFactLines, TheWayFromTheAircraft) {
    PlaceFacts facts;
    facts.Typ = 11;
    facts.Position = {51.0, 8.5};
    const struct {
        std::optional<GeoPoint> aircraft;
        Language language;
        const char* line;
    } cases[] = {
        {GeoPoint{50.0, 8.5}, Language::English, "From the aircraft: 60.0 NM, bearing 000° true"},
        {GeoPoint{50.0, 8.5}, Language::German, "Vom Flugzeug: 60,0 NM, Peilung 000° rechtweisend"},
        {GeoPoint{51.0, 9.0}, Language::English, "From the aircraft: 18.9 NM, bearing 270° true"},
        {GeoPoint{52.0, 8.5}, Language::English, "From the aircraft: 60.0 NM, bearing 180° true"},
        {GeoPoint{0, 0}, Language::English,
         "Distance and bearing: when connected to the simulator"},
        {std::nullopt, Language::German, "Entfernung und Peilung: mit Verbindung zum Simulator"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceFactLines(facts, c.language, c.aircraft).back(), QString::fromUtf8(c.line));
    }
}

// Ctrl+F, typing: the best places listed at every keystroke; Return centres
// the first one in the view, marks it and shows its facts; Escape twice
// takes the mark away.
TEST_F(AskTheMap, SearchFindsAsTheUserTypesAndCentresOnTheChoice) {
    SetUpRows();
    Start();
    Trigger("mnu_zoomIn");
    Trigger("mnu_zoomIn");  // step 3: the map is larger than the view both ways
    auto* box = Child<QLineEdit>("txtSearch");
    auto* list = Child<QListWidget>("lstSearch");
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(box->hasFocus());
    const struct {
        const char* typed;
        const char* first;
    } cases[] = {
        {"muen", "München — City of 200,000 inhabitants or more"},
        {"munchen", "München — City of 200,000 inhabitants or more"},
        {"eddf", "EDDF Frankfurt/Main — International airport"},
        {"feld", "Sender Feldberg — Radio mast"},
        {"zzz", "Nothing found"},
    };
    for (const auto& c : cases) {
        box->clear();
        QTest::keyClicks(box, c.typed);
        ASSERT_TRUE(list->isVisible()) << c.typed;
        EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(c.first)) << c.typed;
    }
    box->clear();
    QTest::keyClicks(box, "ber");
    const QImage before = window->Canvas()->grab().toImage();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(box->text(), "Berlin");
    const ViewerState& state = window->State();
    ASSERT_TRUE(state.FoundPlace);
    const MapPoint berlin = GeoToCanvas(CanvasSize(state), GeoPoint{52.52, 13.405});
    const QPoint onCanvas(Px(berlin.Left), Px(berlin.Top));
    const QPoint inView = window->Canvas()->mapTo(Child("Picture1"), onCanvas);
    const QPoint middle = Child("Picture1")->rect().center();
    EXPECT_LE((inView - middle).manhattanLength(), 2);
    // The mark: a ring around the place, in the search's colour.
    const QImage after = window->Canvas()->grab().toImage();
    const QPoint ring = onCanvas + QPoint(14, 0);
    EXPECT_NE(after.pixel(ring), before.pixel(ring));
    EXPECT_EQ(after.pixelColor(ring).red() > 180 && after.pixelColor(ring).green() < 80, true);
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Child<QLabel>("lblPlaceName")->text(), "Berlin");

    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(state.FoundPlace);
    EXPECT_EQ(window->Canvas()->grab().toImage().pixel(ring), before.pixel(ring));
}

// However the search is left, by a choice or by Escape, the keys go back to
// the map: an arrow pans, F follows, + and - zoom, and nothing is typed into
// the box.
TEST_F(AskTheMap, LeavingTheSearchGivesTheKeysBackToTheMap) {
    SetUpRows();
    const struct {
        const char* way;
        void (*leave)(QLineEdit* box, QListWidget* list);
    } ways[] = {
        {"Return", [](QLineEdit* box, QListWidget*) { QTest::keyClick(box, Qt::Key_Return); }},
        {"a click on a suggestion",
         [](QLineEdit*, QListWidget* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->item(0)).center());
         }},
        {"Escape with the list open",
         [](QLineEdit* box, QListWidget*) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"Escape with the list closed",
         [](QLineEdit* box, QListWidget*) {
             QTest::keyClick(box, Qt::Key_Escape);
             QTest::keyClick(box->window(), Qt::Key_F, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Escape);
         }},
    };
    for (const auto& way : ways) {
        Start();
        Trigger("mnu_zoomIn");  // step 2: room to pan
        auto* box = Child<QLineEdit>("txtSearch");
        auto* list = Child<QListWidget>("lstSearch");
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(box, "ber");
        ASSERT_TRUE(list->isVisible());
        way.leave(box, list);
        EXPECT_TRUE(window->Canvas()->hasFocus()) << way.way;
        const QString left = box->text();
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        const int top = window->State().VScroll1.Value;
        press(Qt::Key_Down);
        EXPECT_GT(window->State().VScroll1.Value, top) << way.way;
        press(Qt::Key_F);
        EXPECT_TRUE(window->Moving().Follow) << way.way;
        press(Qt::Key_Plus);
        EXPECT_EQ(window->State().ZoomLevel, 3) << way.way;
        press(Qt::Key_Minus);
        EXPECT_EQ(window->State().ZoomLevel, 2) << way.way;
        EXPECT_EQ(box->text(), left) << way.way;
    }
}

// An identifier lists its airfield, long name and all, on a line of its own
// that shows whole: the list is as wide as its lines.
TEST_F(AskTheMap, AnIdentifierListsItsAirfieldOnALineThatShows) {
    folder.Exec(
        "INSERT INTO Airfields VALUES ('Frankfurt am Main International Airport', 'EDDF', 11, "
        "'50,0333', '8,5706');");
    const struct {
        const char* language;
        const char* line;
    } cases[] = {
        {"English", "EDDF Frankfurt am Main International Airport — International airport"},
        {"Deutsch", "EDDF Frankfurt am Main International Airport — Internationaler Flughafen"},
    };
    for (const auto& c : cases) {
        folder.WriteConfig(std::string("[Sprache]\nLanguage=") + c.language + "\n");
        Start();
        auto* box = Child<QLineEdit>("txtSearch");
        auto* list = Child<QListWidget>("lstSearch");
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(box, "EDDF");
        ASSERT_TRUE(list->isVisible()) << c.language;
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text().toStdString(), c.line);
        const QRect line = list->visualItemRect(list->item(0));
        EXPECT_TRUE(list->viewport()->rect().contains(line)) << c.language;
        EXPECT_GE(line.width(), list->fontMetrics().horizontalAdvance(list->item(0)->text()));
        EXPECT_TRUE(window->rect().contains(list->geometry())) << c.language;
    }
}

TEST_F(AskTheMap, TheSearchIsInTheViewMenuWithItsShortcutInEitherLanguage) {
    folder.WriteConfig("[Sprache]\nLanguage=Deutsch\n");
    Start();
    auto* item = Child<QAction>("mnu_Search");
    EXPECT_EQ(item->text(), QString::fromUtf8("Suchen…"));
    Trigger("mnu_en");
    EXPECT_EQ(item->shortcut(), QKeySequence(QKeySequence::Find));
    EXPECT_TRUE(Child<QMenu>("mnu_View")->actions().contains(item));
    EXPECT_EQ(item->text(), QString::fromUtf8("Find…"));
    EXPECT_TRUE(Child<QLineEdit>("txtSearch")->placeholderText().startsWith("Place, airfield"));
    Trigger("mnu_de");
    EXPECT_EQ(item->text(), QString::fromUtf8("Suchen…"));
    EXPECT_TRUE(Child<QLineEdit>("txtSearch")->placeholderText().startsWith("Ort, Flugplatz"));
}

// The legend pieces of the package, as the legend must join them: side by
// side or one below the other.
QImage Joined(const std::vector<std::string>& pieces, bool across) {
    std::vector<QImage> images;
    QSize size(0, 0);
    for (const std::string& piece : pieces) {
        images.emplace_back(QString(QUORVEL_PACKAGE_DATA) + "/Legend_" +
                            QString::fromStdString(piece) + ".gif");
        const QSize s = images.back().size();
        size = across ? QSize(size.width() + s.width(), std::max(size.height(), s.height()))
                      : QSize(std::max(size.width(), s.width()), size.height() + s.height());
    }
    QImage joined(size, QImage::Format_ARGB32);
    joined.fill(Qt::transparent);
    QPainter painter(&joined);
    QPoint at;
    for (const QImage& image : images) {
        painter.drawImage(at, image);
        at += across ? QPoint(image.width(), 0) : QPoint(0, image.height());
    }
    return joined;
}

QImage Shown(QLabel* picture) {
    return picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Shown from the Help menu, the legend explains exactly what the map shows,
// and follows every layer and language command while shown.
TEST_F(AskTheMap, TheLegendSaysWhatTheLayersOnShow) {
    Start();
    auto* key = Child<QLabel>("Img_Legend");
    auto* strip = Child<QLabel>("Img_Legend2");
    Trigger("mnu_legend");
    EXPECT_EQ(window->LegendShown(), 1);
    EXPECT_TRUE(Child<QAction>("mnu_legend")->isChecked());
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(key->isVisible());  // no marker on the map: nothing to explain
    EXPECT_EQ(Shown(strip), Joined({"germany_normal_en", "abroad_normal_en", "water_normal_en",
                                    "river_normal_en", "border_normal_en", "state_normal_en"},
                                   true));

    Click("cmd_SetCity");
    EXPECT_TRUE(key->isVisible());
    EXPECT_EQ(Shown(key), Joined({"cities_en"}, false));
    EXPECT_EQ(key->size(), Shown(key).size());
    Click("cmd_SetObjects");
    Click("cmd_ViewTerrain");
    Click("cmd_ViewWater");
    Click("cmd_ViewGrid");
    EXPECT_EQ(Shown(key), Joined({"obstacles_en", "cities_en"}, false));
    EXPECT_EQ(Shown(strip),
              Joined({"germany_terrain_en", "abroad_terrain_en", "water_terrain_en",
                      "river_overlay_en", "border_terrain_en", "state_terrain_en", "grid_en"},
                     true));
    Trigger("mnu_de");
    EXPECT_EQ(Shown(key), Joined({"obstacles_de", "cities_de"}, false));
    Click("cmd_ClearAll");
    EXPECT_FALSE(key->isVisible());
    EXPECT_EQ(Shown(strip), Joined({"germany_normal_de", "abroad_normal_de", "water_normal_de",
                                    "river_normal_de", "border_normal_de", "state_normal_de"},
                                   true));

    Trigger("mnu_legend");
    EXPECT_EQ(window->LegendShown(), 0);
    EXPECT_FALSE(key->isVisible());
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(Child<QAction>("mnu_legend")->isChecked());
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
