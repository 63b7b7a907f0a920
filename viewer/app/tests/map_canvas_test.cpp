// The map canvas over a marker pool of its own: marker pictures are decoded
// once and kept while their files stay unchanged, a changed file shows at the
// next redraw, and painting a part of the canvas first leaves the same
// picture as painting it all at once, with markers or with the map alone.

#include "viewer/app/map_canvas.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <map>

#include "qtshared/twips.h"
#include "testkit/temp_folder.h"
#include "viewer/app/picture_files.h"
#include "viewer/app/tests/qt_application.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app::testing {
namespace {

namespace fs = std::filesystem;

class MapCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        fs::create_directories(folder.path() / "data");
        Write("a.gif", QSize(11, 11), Qt::red);
        Write("b.gif", QSize(11, 11), Qt::green);
        state.Picture2.Width = Twips(300);
        state.Picture2.Height = Twips(300);
        AddMarker("data/a.gif", 10, 10);
        AddMarker("data/b.gif", 200, 40);
        AddMarker("data/a.gif", 280, 280);  // reaches past the canvas's edge
        AddMarker("data/b.gif", 15, 15);    // over the first, partly
        // No aircraft on these maps: its reading failed, it stands off the map.
        moving.Aircraft = GeoPoint{0, 0};
        canvas = std::make_unique<MapCanvas>(state, moving, files, pictures, nullptr);
    }

    void Write(const char* name, QSize size, QColor colour) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const fs::path file = folder.path() / "data" / name;
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    }

    void AddMarker(const char* picture, int x, int y) {
        MarkerPoolModel& pool = state.MarkerPool;
        const int n = NewMarkerSlot(pool);
        SetMarkerPicture(pool, n, picture);
        PlaceMarker(pool, n, Twips(y), Twips(x), picture);
    }

    // A layer command's redraw as the window shows it: the markers changed,
    // then a paint of the whole canvas.
    QImage Redraw() {
        canvas->MarkersChanged();
        return Paint(canvas->rect());
    }

    QImage Paint(const QRect& area) {
        QImage image(canvas->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        canvas->render(&painter, area.topLeft(), QRegion(area));
        return image;
    }

    testkit::TempFolder folder;
    PictureFiles files{folder.path().string()};
    ViewerState state;
    MovingMapState moving;
    std::map<QString, int> decodes;  // by file name
    PictureDecoder decoder = [this](const QString& file) {
        ++decodes[QFileInfo(file).fileName()];
        return DecodePictureFile(file);
    };
    PictureCache pictures{decoder};
    std::unique_ptr<MapCanvas> canvas;
};

TEST_F(MapCanvasTest, RedrawsDecodeOnlyThePicturesWhoseFilesChanged) {
    EXPECT_EQ(Redraw().pixelColor(12, 12), QColor(Qt::red));
    Redraw();
    EXPECT_EQ(decodes, (std::map<QString, int>{{"a.gif", 1}, {"b.gif", 1}}));

    const fs::path a = folder.path() / "data" / "a.gif";
    const auto written = fs::last_write_time(a);
    Write("a.gif", QSize(11, 11), Qt::blue);
    fs::last_write_time(a, written + std::chrono::seconds(5));
    const QImage shown = Redraw();
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(205, 45), QColor(Qt::green));
    EXPECT_EQ(decodes, (std::map<QString, int>{{"a.gif", 2}, {"b.gif", 1}}));
}

TEST_F(MapCanvasTest, PaintingPartsFirstLeavesTheSamePictureAsPaintingItAll) {
    const QImage whole = Redraw();
    canvas->MarkersChanged();
    Paint(QRect(5, 5, 13, 9));       // part of two overlapping markers
    Paint(QRect(250, 250, 50, 50));  // a corner of the canvas
    EXPECT_EQ(Paint(canvas->rect()), whole);
    EXPECT_EQ(whole.pixelColor(16, 16), QColor(Qt::green));  // the later marker on top
    EXPECT_EQ(whole.pixelColor(11, 11), QColor(Qt::red));
    EXPECT_EQ(whole.pixelColor(285, 285), QColor(Qt::red));
}

TEST_F(MapCanvasTest, WithoutMarkersShowsTheMapAsItIsAndMarkersComeBackOverIt) {
    // Stripes both ways, so that a map shifted or cut between parts shows.
    QImage map(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            map.setPixel(x, y, qRgb(x % 256, y % 256, (x / 7 + y / 5) % 2 == 0 ? 200 : 40));
        }
    }
    ASSERT_TRUE(map.save(QString::fromStdString((folder.path() / "data" / "map.png").string())));
    state.Picture2.Picture = "data/map.png";
    canvas->ShowMap();
    const QImage withMarkers = Redraw();
    EXPECT_EQ(withMarkers.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(withMarkers.pixel(100, 100), map.pixel(100, 100));

    ClearMarkers(state.MarkerPool);
    canvas->MarkersChanged();
    Paint(QRect(5, 5, 13, 9));
    EXPECT_EQ(Paint(canvas->rect()), map);

    AddMarker("data/a.gif", 10, 10);
    EXPECT_EQ(Redraw().pixelColor(12, 12), QColor(Qt::red));
}

TEST_F(MapCanvasTest, AMapNoLongerShownIsLetGoAlsoWithoutMarkers) {
    ClearMarkers(state.MarkerPool);
    for (const char* name : {"one.png", "two.png"}) {
        Write(name, QSize(300, 300), Qt::darkGreen);
    }
    const auto show = [&](const char* picture) {
        state.Picture2.Picture = picture;
        canvas->ShowMap();
        Redraw();
    };
    show("data/one.png");
    show("data/two.png");
    show("data/one.png");
    EXPECT_EQ(decodes["one.png"], 2);  // not kept while the other was shown
    EXPECT_EQ(decodes["two.png"], 1);
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
