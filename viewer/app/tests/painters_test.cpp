// The canvas's painters, one for each step of the stack: each step has one,
// and where layers overlap the user sees the one the stack puts on top:
// names over the water overlay, the aircraft over everything.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "qtshared/twips.h"
#include "testkit/temp_folder.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/map_painters.h"
#include "viewer/app/picture_files.h"
#include "viewer/app/tests/aircraft_icon.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/layer_table.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app::testing {
namespace {

namespace fs = std::filesystem;

const QColor kWater(40, 90, 220);
const QColor kMarker(0, 160, 0);

TEST(MapPainters, EveryStepOfTheStackHasOneAndTheKeptOnesLieAtTheBottom) {
    EnsureApplication();
    const auto painters = MakeMapPainters();
    ASSERT_EQ(painters.size(), static_cast<std::size_t>(kStackSteps));
    bool keptSoFar = true;
    for (const auto& painter : painters) {
        ASSERT_NE(painter, nullptr);
        EXPECT_TRUE(keptSoFar || !painter->Kept()) << "a kept painter over one that isn't";
        keptSoFar = keptSoFar && painter->Kept();
    }
    EXPECT_TRUE(painters[static_cast<std::size_t>(Stack::MapPicture)]->Kept());
    EXPECT_FALSE(painters[static_cast<std::size_t>(Stack::Aircraft)]->Kept());
}

// A canvas of 300 x 300 pixels over plain pictures of the test's own: a
// water overlay that covers it all, an opaque marker.
class PaintersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        fs::create_directories(folder.path() / "data");
        Write("water.png", QSize(300, 300), kWater);
        Write("marker.png", QSize(40, 40), kMarker);
        state.Picture2.Width = Twips(300);
        state.Picture2.Height = Twips(300);
        canvas = std::make_unique<MapCanvas>(state, moving, files, pictures, nullptr);
        canvas->resize(300, 300);
    }

    void Write(const char* name, QSize size, QColor colour) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString((folder.path() / "data" / name).string())));
    }

    int AddMarker(const char* picture, QPoint at) {
        const int n = NewMarkerSlot(state.MarkerPool);
        SetMarkerPicture(state.MarkerPool, n, picture);
        PlaceMarker(state.MarkerPool, n, Twips(at.y()), Twips(at.x()));
        return n;
    }

    void AddLabel(int n, QPoint at, const char* caption) {
        MarkerLabel& label = state.MarkerPool.GiveLabel(n);
        label.Caption = caption;
        label.Top = Twips(at.y());
        label.Left = Twips(at.x());
        label.Visible = true;
    }

    // What the user sees after the markers were rebuilt and the aircraft read.
    QImage Shown() {
        canvas->MarkersChanged();
        canvas->LiveLayersChanged();
        return Painted(*canvas);
    }

    testkit::TempFolder folder;
    PictureFiles files{folder.path().string()};
    PictureCache pictures;
    ViewerState state;
    MovingMapState moving;
    std::unique_ptr<MapCanvas> canvas;
};

// The drawers put the water overlay last, over every marker; a city's name
// is painted over it all the same.
TEST_F(PaintersTest, NamesStandAboveTheWaterOverlay) {
    moving.Aircraft = GeoPoint{0, 0};  // off the map
    const int city = AddMarker("data/marker.png", QPoint(40, 40));
    AddLabel(city, QPoint(90, 45), "Wasserburg");
    AddMarker("data/water.png", QPoint(0, 0));
    const QImage shown = Shown();
    const QRect label =
        PxRect(Twips(90), Twips(45), kMarkerLabelSize.Width, kMarkerLabelSize.Height);
    int ink = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            ink += QColor(shown.pixel(x, y)).lightness() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
    EXPECT_EQ(shown.pixelColor(60, 60), kWater);  // the marker under the water
}

// The terrain map's note that it holds no elevation is written in the map's
// corner in the window's language while the terrain map shows, over a
// marker that lies there, and goes with the terrain map.
TEST_F(PaintersTest, TheTerrainNoteSpeaksTheWindowsLanguageWhileTheTerrainMapShows) {
    moving.Aircraft = GeoPoint{0, 0};  // off the map
    AddMarker("data/marker.png", QPoint(0, 0));
    const QRect corner(0, 0, 300, 30);
    const QImage plain = Shown().copy(corner);
    const auto written = [&plain](const QImage& shown) {
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                changed += shown.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
            }
        }
        return changed;
    };
    state.LayerFlags.ShowTerrain = 1;
    state.Language = Language::German;
    const QImage german = Shown().copy(corner);
    EXPECT_GT(written(german), 30) << "the note over the marker in the corner";
    state.Language = Language::English;
    canvas->LiveLayersChanged();  // as the window does when its language changes
    const QImage english = Painted(*canvas).copy(corner);
    EXPECT_GT(written(english), 30);
    EXPECT_NE(german, english) << "the words follow the language";
    state.LayerFlags.ShowTerrain = 0;
    EXPECT_EQ(written(Shown().copy(corner)), 0) << "gone with the terrain map";
}

// Whatever order the layers were drawn in, no obstacle or airfield covers a
// city's marker; the water overlay still lies over all of them.
TEST_F(PaintersTest, CityMarkersStandAboveTheSymbolsAndUnderTheWater) {
    Write("city.png", QSize(40, 40), Qt::red);
    moving.Aircraft = GeoPoint{0, 0};  // off the map
    const auto add = [this](const char* picture, QPoint at, MarkerKind kind) {
        state.MarkerPool.At(AddMarker(picture, at)).Source.Kind = kind;
    };
    add("data/city.png", QPoint(40, 40), MarkerKind::City);
    add("data/marker.png", QPoint(60, 60), MarkerKind::Object);
    add("data/marker.png", QPoint(20, 60), MarkerKind::Airfield);
    add("data/marker.png", QPoint(60, 20), MarkerKind::StateObject);
    const QImage shown = Shown();
    for (const QPoint overlap : {QPoint(70, 70), QPoint(50, 70), QPoint(70, 50)}) {
        EXPECT_EQ(shown.pixelColor(overlap), QColor(Qt::red)) << overlap.x() << ", " << overlap.y();
    }
    EXPECT_EQ(shown.pixelColor(90, 90), kMarker);  // the symbols beside the city
    add("data/water.png", QPoint(0, 0), MarkerKind::None);
    EXPECT_EQ(Shown().pixelColor(70, 70), kWater);
}

// A name is measured on one line in the canvas's font and painted so: its
// letters reach its box's right end and nothing stands below its box.
TEST_F(PaintersTest, ANameStandsOnOneLineInTheBoxItWasMeasuredFor) {
    moving.Aircraft = GeoPoint{0, 0};
    const int city = AddMarker("data/marker.png", QPoint(10, 100));
    state.MarkerPool.At(city).Source.Kind = MarkerKind::City;
    MarkerLabel& label = state.MarkerPool.GiveLabel(city);
    label.Caption = "Bad Homburg vor der Höhe";
    label.Visible = true;
    canvas->ArrangeLabels();
    const MarkerLabel& placed = state.MarkerPool.LabelOf(city);
    ASSERT_TRUE(placed.Visible);
    const QRect box = PxRect(placed.Left, placed.Top, placed.Width, placed.Height);
    EXPECT_LT(box.height(), 2 * QFontMetrics(canvas->font()).height());
    EXPECT_GT(box.width(), 120);  // a long name on one line
    const QImage shown = Shown();
    const auto ink = [&shown](const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Half-dark: Windows' font smoothing greys thin strokes.
                dark += QColor(shown.pixel(x, y)).lightness() < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_GT(ink(QRect(box.right() - box.width() / 5, box.top(), box.width() / 5, box.height())),
              5);
    EXPECT_EQ(ink(QRect(box.left(), box.bottom() + 1, box.width(), 30)), 0);
}

// The aircraft over a marker, a name and its own trail, turned to its
// heading (a cardinal one, which the map draws as it is).
TEST_F(PaintersTest, TheAircraftStandsAboveEverything) {
    // Latitude 51, longitude 10.5: the middle of the canvas.
    AircraftAt(state, moving, GeoPoint{50.9, 10.6}, 270);
    AircraftAt(state, moving, GeoPoint{51, 10.5}, 270);
    const int city = AddMarker("data/marker.png", QPoint(130, 130));
    AddLabel(city, QPoint(130, 140), "Mitte");
    const QImage shown = Shown();
    const QPointF centre = IconCentre(AircraftIconCorner(CanvasSize(state), moving));
    EXPECT_EQ(IconShownAt(shown, centre, 270), 1.0);
}

// The pixels of a colour in a part of the image, give or take a little.
int PixelsOf(const QImage& image, QColor colour, QRect part) {
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                 std::abs(c.blue() - colour.blue()) <
                             40
                         ? 1
                         : 0;
        }
    }
    return count;
}

// While no position comes the aircraft and its trail turn grey where they
// were; the next position brings their colours back.
TEST_F(PaintersTest, AStaleAircraftAndItsTrailAreGrey) {
    const QColor trail(200, 30, 160);
    const QColor staleTrail(150, 150, 150);
    // Flown north up the canvas's middle to its centre; the line below the
    // icon.
    for (const double latitude : {49.2, 49.9, 50.6, 51.0}) {
        AircraftAt(state, moving, GeoPoint{latitude, 10.5}, 0);
    }
    const QRect line(140, 175, 21, 40);
    const QPointF centre = IconCentre(AircraftIconCorner(CanvasSize(state), moving));
    const QImage live = Shown();
    EXPECT_EQ(IconShownAt(live, centre, 0), 1.0);
    EXPECT_GT(PixelsOf(live, trail, line), 40);
    EXPECT_EQ(PixelsOf(live, staleTrail, line), 0);
    AircraftAt(state, moving, std::nullopt);
    const QImage stale = Shown();
    EXPECT_EQ(IconShownAt(stale, centre, 0, true), 1.0);
    EXPECT_EQ(PixelsOf(stale, trail, line), 0);
    EXPECT_GT(PixelsOf(stale, staleTrail, line), 40);
    AircraftAt(state, moving, GeoPoint{51.1, 10.5}, 0);
    EXPECT_GT(PixelsOf(Shown(), trail, line), 40);
}

// The range rings' blue, antialiased.
bool RingColoured(QColor colour) {
    return colour.blue() > 120 && colour.red() < 90 && colour.green() < 110;
}

// Whether a ring passes within a pixel of at.
bool RingNear(const QImage& shown, QPointF at) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (RingColoured(shown.pixelColor(qRound(at.x()) + dx, qRound(at.y()) + dy))) {
                return true;
            }
        }
    }
    return false;
}

// 5, 10 and 20 nautical miles around the aircraft, north and east at the
// scale of its latitude, over a marker in their way and under the icon.
TEST_F(PaintersTest, RangeRingsStandAtTheirDistancesOverTheMarkersUnderTheAircraft) {
    state.Picture2.Width = Twips(900);
    state.Picture2.Height = Twips(800);
    canvas->ShowMap();
    AircraftAt(state, moving, GeoPoint{51, 10.5}, 0);
    const MapScale scale = ScaleAt(CanvasSize(state), 51);
    const QPointF centre(450, 400);
    const QPointF mile(scale.AcrossPerNauticalMile / kTwipsPerPixel,
                       scale.DownPerNauticalMile / kTwipsPerPixel);
    AddMarker("data/marker.png", (centre - QPointF(20, 20 * mile.y() + 20)).toPoint());
    const QImage off = Shown();
    state.LayerFlags.ShowRangeRings = 1;
    const QImage shown = Shown();
    for (const int miles : {5, 10, 20}) {
        const QPointF north = centre - QPointF(0, miles * mile.y());
        const QPointF east = centre + QPointF(miles * mile.x(), 0);
        // At this scale the 5 NM ring runs under the icon and its halo.
        EXPECT_TRUE(miles == 5 || RingNear(shown, north)) << miles << " NM north";
        EXPECT_TRUE(miles == 5 || RingNear(shown, east)) << miles << " NM east";
        EXPECT_FALSE(RingNear(off, north)) << miles << " NM north, rings off";
    }
    EXPECT_FALSE(RingNear(shown, centre - QPointF(0, 15 * mile.y())));
    EXPECT_FALSE(RingNear(shown, centre + QPointF(15 * mile.x(), 0)));
    // Each ring's distance is written by its north point.
    int label = 0;
    for (int y = qRound(centre.y() - 20 * mile.y()) - 16; y < centre.y() - 20 * mile.y() - 2; ++y) {
        for (int x = 453; x < 490; ++x) {
            label += RingColoured(shown.pixelColor(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(label, 10);
    EXPECT_EQ(IconShownAt(shown, IconCentre(AircraftIconCorner(CanvasSize(state), moving)),
                          IconTurnDegrees(CanvasSize(state), moving)),
              1.0);
}

// The longest run of the bars' dark ink on each row of picture, where it is
// longer than any run of a letter.
std::vector<int> BarRuns(const QImage& picture) {
    std::vector<int> bars;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < picture.width(); ++x) {
            run = QColor(picture.pixel(x, y)).lightness() < 70 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 25) {
            bars.push_back(longest);
        }
    }
    return bars;
}

// A length on a 1, 2, 5 scale within slack of it.
bool RoundLength(double length, double slack) {
    for (double power = 0.01; power <= 1000; power *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            if (std::abs(length - step * power) <= slack) {
                return true;
            }
        }
    }
    return false;
}

// Distance along the parallel at latitude, on the sphere (km).
double ParallelKilometres(double latitude, double degrees) {
    constexpr double kRadians = 3.14159265358979323846 / 180;
    return 6371.0 * std::cos(latitude * kRadians) * degrees * kRadians;
}

struct ScaleBarView {
    QSize map;      // the package's map of a zoom step
    double middle;  // the latitude at the view's middle
};

[[maybe_unused]] void PrintTo(const ScaleBarView& c, std::ostream* out) {
    *out << c.map.width() << " x " << c.map.height() << " at " << c.middle;
}

class ScaleBarTest : public PaintersTest, public ::testing::WithParamInterface<ScaleBarView> {
  protected:
    // The view's lower left corner (width x height pixels) with the scale bar
    // on the map of c scrolled so that its latitude sits at the view's
    // middle, as far as the map allows; middle is the latitude there.
    QImage Corner(const ScaleBarView& c, int width, int height, double& middle) {
        state.Picture2.Width = Twips(c.map.width());
        state.Picture2.Height = Twips(c.map.height());
        state.LayerFlags.ShowScaleBar = 1;
        moving.Aircraft = GeoPoint{0, 0};
        QWidget viewport;
        viewport.resize(575, 670);
        auto* onView = new MapCanvas(state, moving, files, pictures, &viewport);
        const double down = (55 - c.middle) / 8 * c.map.height() - 335;
        state.Picture2.Top = -Twips(std::clamp(qRound(down), 0, c.map.height() - 670));
        onView->ShowMap();
        const QRect view = QRect(-onView->pos(), viewport.size());
        middle = 55 - 8.0 * view.center().y() / c.map.height();
        return onView->grab(QRect(view.left(), view.bottom() - height, width, height)).toImage();
    }
};

// The bars measure round lengths in kilometres and nautical miles, as long
// on the screen as those lengths are on the earth at the latitude of the
// view's middle: on every zoom step, in the north and in the south.
TEST_P(ScaleBarTest, BarsAreRoundLengthsAtTheScaleOfTheViewsMiddle) {
    const ScaleBarView& c = GetParam();
    double middle = 0;
    const QImage corner = Corner(c, 220, 80, middle);
    const std::vector<int> runs = BarRuns(corner);
    ASSERT_GE(runs.size(), 2u);
    const double kmPerPixel = ParallelKilometres(middle, 9.0 / c.map.width());
    // Two rows of each bar's pen; the kilometres above the nautical miles.
    const double km = runs.front() * kmPerPixel;
    const double miles = runs.back() * kmPerPixel / 1.852;
    EXPECT_TRUE(RoundLength(km, kmPerPixel)) << km << " km at " << middle;
    EXPECT_TRUE(RoundLength(miles, kmPerPixel / 1.852)) << miles << " NM at " << middle;
    EXPECT_LE(runs.front(), 110);
    EXPECT_GE(runs.front(), 40);  // not one step of the scale too short
}

// The longest upright run of dark ink in each column of picture, where it
// is taller than any letter, in the order of the columns.
std::vector<int> UprightRuns(const QImage& picture) {
    std::vector<int> bars;
    for (int x = 0; x < picture.width(); ++x) {
        int run = 0;
        int longest = 0;
        for (int y = 0; y < picture.height(); ++y) {
            run = QColor(picture.pixel(x, y)).lightness() < 70 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 16 && (bars.empty() || bars.back() != longest)) {
            bars.push_back(longest);
        }
    }
    return bars;
}

// The north-south bars stand upright beside the east-west ones, kilometres
// then nautical miles, as long on the screen as their round lengths are
// along a meridian, where a pixel spans more ground than along a parallel.
TEST_P(ScaleBarTest, NorthSouthBarsStandUprightAtTheScaleOfAMeridian) {
    const ScaleBarView& c = GetParam();
    double middle = 0;
    const QImage corner = Corner(c, 330, 110, middle);
    const std::vector<int> runs = UprightRuns(corner);
    ASSERT_EQ(runs.size(), 2u) << "two upright bars";
    const double kmPerPixel = 6371.0 * 8.0 / c.map.height() * 3.14159265358979323846 / 180;
    EXPECT_TRUE(RoundLength(runs.front() * kmPerPixel, kmPerPixel))
        << runs.front() * kmPerPixel << " km at " << middle;
    EXPECT_TRUE(RoundLength(runs.back() * kmPerPixel / 1.852, kmPerPixel / 1.852))
        << runs.back() * kmPerPixel / 1.852 << " NM at " << middle;
    EXPECT_LE(runs.front(), 60);
    EXPECT_GE(runs.front(), 24);
    const std::vector<int> across = BarRuns(corner);
    ASSERT_GE(across.size(), 2u);
    EXPECT_GT(kmPerPixel, ParallelKilometres(middle, 9.0 / c.map.width()));
}

INSTANTIATE_TEST_SUITE_P(StepsAndLatitudes, ScaleBarTest,
                         ::testing::Values(ScaleBarView{{668, 784}, 51},
                                           ScaleBarView{{1337, 1569}, 54},
                                           ScaleBarView{{1337, 1569}, 48},
                                           ScaleBarView{{2673, 3137}, 54.5},
                                           ScaleBarView{{2673, 3137}, 47.5}));

// Over the markers and under the aircraft.
TEST_F(PaintersTest, TheScaleBarCoversTheMarkersAndTheAircraftCoversIt) {
    state.LayerFlags.ShowScaleBar = 1;
    AddMarker("data/marker.png", QPoint(0, 260));
    // Latitude 47.4, longitude 6.6: near the canvas's lower left corner.
    AircraftAt(state, moving, GeoPoint{47.4, 6.6}, 0);
    const QImage shown = Shown();
    EXPECT_NE(shown.pixelColor(12, 290), kMarker);
    EXPECT_EQ(IconShownAt(shown, IconCentre(AircraftIconCorner(CanvasSize(state), moving)),
                          IconTurnDegrees(CanvasSize(state), moving)),
              1.0);
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
