// The canvas's painters, one for each step of the stack: each step has one,
// and where layers overlap the user sees the one the stack puts on top:
// names over the water overlay, the aircraft over everything.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "qtshared/twips.h"
#include "testkit/temp_folder.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/map_painters.h"
#include "viewer/app/picture_files.h"
#include "viewer/app/tests/aircraft_icon.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/core/layer_table.h"
#include "viewer/core/moving_map.h"
#include "viewer/core/projection.h"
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

}  // namespace
}  // namespace quorvel::viewer::app::testing
