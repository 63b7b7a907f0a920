// Decoded pictures kept across redraws: a file is decoded again exactly when
// its size or modification time changed, also when it was decoded ahead on a
// thread of its own, decodes counted through the decoder seam; and the compact form of a large,
// mostly transparent picture paints the same pixels as the picture itself.

#include "viewer/app/picture_cache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

#include "testkit/temp_folder.h"
#include "viewer/app/decoded_picture.h"
#include "viewer/app/tests/qt_application.h"

namespace quorvel::viewer::app::testing {
namespace {

namespace fs = std::filesystem;

// Fills the whole picture with one colour, so any single pixel shows what was decoded. A failed
// save fails the test, but ASSERT inside a helper returns only from the helper, not from the test
// that called it.
void WritePicture(const fs::path& file, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        WritePicture(file, QSize(11, 11), Qt::red);
    }

    // Draws the picture onto a transparent image of its own size and reads the top-left pixel.
    // That pixel stands for the whole uniform fill. The painter is ended before reading so the
    // drawing is finished.
    QColor Colour(const DecodedPicture& picture) {
        QImage image(picture.Size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.Draw(painter, QPoint(), image.rect());
        painter.end();
        return image.pixelColor(0, 0);
    }

    // Members start in declaration order: the folder exists before file and name are built from
    // it, and decodes is zero before the cache can call the lambda.
    testkit::TempFolder folder;
    fs::path file = folder.path() / "Object_03.gif";
    QString name = QString::fromStdString(file.string());
    int decodes = 0;
    // Every decode passes through here, including decodes started by Prefetch, so decodes counts
    // all decodings the cache made.
    PictureCache cache{[this](const QString& path) {
        ++decodes;
        return DecodePictureFile(path);
    }};
};

// The picture is asked for in every redraw before DropUnused, so it stays in use and is decoded
// only once in three redraws.
TEST_F(PictureCacheTest, AnUnchangedFileIsDecodedOnceOverManyRedraws) {
    for (int redraw = 0; redraw < 3; ++redraw) {
        EXPECT_EQ(Colour(cache.Get(name)), QColor(Qt::red));
        cache.DropUnused();
    }
    EXPECT_EQ(decodes, 1);
}

struct Change {
    const char* what;
    QSize size;
    // Added to the file's first modification time. A zero duration keeps the time unchanged, so
    // only the size differs.
    fs::file_time_type::duration later;
};

class ChangedFileTest : public PictureCacheTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedFileTest, IsDecodedAgainAndShowsItsNewPicture) {
    const auto before = fs::last_write_time(file);
    EXPECT_EQ(Colour(cache.Get(name)), QColor(Qt::red));
    WritePicture(file, GetParam().size, Qt::blue);
    // Sets the time explicitly, so each case differs from the first file in exactly one of size
    // and time. The earlier-time case shows that going back in time also counts as a change.
    fs::last_write_time(file, before + GetParam().later);
    const DecodedPicture& changed = cache.Get(name);
    EXPECT_EQ(decodes, 2);
    EXPECT_EQ(changed.Size(), GetParam().size);
    EXPECT_EQ(Colour(changed), QColor(Qt::blue));
    // With the file unchanged since the second decode, this Get must reuse it and keep the count
    // at 2.
    cache.Get(name);
    EXPECT_EQ(decodes, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFileTest,
    ::testing::Values(Change{"OtherSizeSameTime", QSize(13, 13), {}},
                      Change{"SameSizeLaterTime", QSize(11, 11), std::chrono::seconds(10)},
                      Change{"SameSizeEarlierTime", QSize(11, 11), -std::chrono::seconds(10)}),
    [](const auto& named) { return std::string(named.param.what); });

// The count of 2 is the red and the green decode only: asking for the missing file must not count
// as a decode.
TEST_F(PictureCacheTest, AMissingFileGivesNoPictureAndForgetsTheOldOne) {
    cache.Get(name);
    fs::remove(file);
    EXPECT_TRUE(cache.Get(name).IsNull());
    WritePicture(file, QSize(11, 11), Qt::green);
    EXPECT_EQ(Colour(cache.Get(name)), QColor(Qt::green));
    EXPECT_EQ(decodes, 2);
}

// Trace: name and other decode (1, 2); only name is used between the two drops, so other is let
// go; name is reused, other is decoded again (3).
TEST_F(PictureCacheTest, APictureNotUsedSinceTheLastRedrawIsLetGo) {
    const fs::path other = folder.path() / "water_100.gif";
    WritePicture(other, QSize(20, 20), Qt::blue);
    const QString otherName = QString::fromStdString(other.string());
    cache.Get(name);
    cache.Get(otherName);
    cache.DropUnused();
    cache.Get(name);  // only this one is still in use
    cache.DropUnused();
    cache.Get(name);
    cache.Get(otherName);
    EXPECT_EQ(decodes, 3);
}

// One decode for two Prefetch calls and two Gets: the second Prefetch starts nothing new, and Get
// takes the picture decoded ahead.
TEST_F(PictureCacheTest, APictureDecodedAheadIsTakenWhenItsFileIsUnchanged) {
    cache.Prefetch(name);
    cache.Prefetch(name);  // already on its way
    EXPECT_EQ(Colour(cache.Get(name)), QColor(Qt::red));
    cache.Get(name);
    EXPECT_EQ(decodes, 1);
}

// The picture decoded ahead is of the old file; Get sees the new size and time and decodes again,
// so the count is 2.
TEST_F(PictureCacheTest, AFileChangedAfterItsDecodingAheadIsDecodedAgain) {
    const auto before = fs::last_write_time(file);
    cache.Prefetch(name);
    WritePicture(file, QSize(13, 13), Qt::blue);
    fs::last_write_time(file, before + std::chrono::seconds(10));
    const DecodedPicture& changed = cache.Get(name);
    EXPECT_EQ(changed.Size(), QSize(13, 13));
    EXPECT_EQ(Colour(changed), QColor(Qt::blue));
    EXPECT_EQ(decodes, 2);
}

TEST_F(PictureCacheTest, AFileGoneAfterItsDecodingAheadGivesNoPicture) {
    cache.Prefetch(name);
    fs::remove(file);
    EXPECT_TRUE(cache.Get(name).IsNull());
    cache.Prefetch(name);  // nothing to decode
    EXPECT_TRUE(cache.Get(name).IsNull());
}

// A picture decoded ahead that no Get asked for before DropUnused is dropped, so Get decodes a
// second time.
TEST_F(PictureCacheTest, APictureDecodedAheadButNotAskedForIsLetGo) {
    cache.Prefetch(name);
    cache.DropUnused();
    EXPECT_EQ(Colour(cache.Get(name)), QColor(Qt::red));
    EXPECT_EQ(decodes, 2);
}

// A canvas-size overlay with a few opaque strokes, as the water overlay.
QImage SparseOverlay() {
    // About 2,800,000 bytes in ARGB32, nearly all of them transparent.
    QImage image(1000, 700, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0, 90, 200, 255), 3));
    painter.drawLine(10, 690, 990, 20);
    painter.fillRect(QRect(640, 64, 2, 130), QColor(30, 60, 250, 128));
    painter.fillRect(QRect(999, 699, 1, 1), Qt::red);  // the last pixel of a partial block
    return image;
}

// A marker: small, half transparent at its edge.
QImage SmallMarker() {
    // Opaque red with a top row at alpha 90, so the drawing has to blend that row with what lies
    // under it.
    QImage image(11, 11, QImage::Format_ARGB32);
    image.fill(QColor(200, 0, 0, 255));
    for (int i = 0; i < 11; ++i) {
        image.setPixelColor(i, 0, QColor(0, 0, 0, 90));
    }
    return image;
}

struct DrawCase {
    const char* what;
    QImage picture;
    QPoint at;
    // Used both as the painter's clip rectangle and as the area handed to Draw.
    QRect area;
};

class DecodedPictureTest : public ::testing::TestWithParam<DrawCase> {
  protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_P(DecodedPictureTest, PaintsTheSamePixelsAsThePictureItself) {
    const DrawCase& c = GetParam();
    const auto paint = [&](const auto& draw) {
        // Larger than the overlay, so the shifted overlay's bottom-right edge falls inside the
        // target. The white opaque background shows any difference in blending.
        QImage target(1100, 800, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        painter.setClipRect(c.area);
        draw(painter);
        return target;
    };
    const DecodedPicture decoded(c.picture);
    const QImage expected = paint([&](QPainter& p) { p.drawImage(c.at, c.picture); });
    EXPECT_EQ(paint([&](QPainter& p) { decoded.Draw(p, c.at, c.area); }), expected);
    EXPECT_EQ(decoded.Size(), c.picture.size());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DecodedPictureTest,
    ::testing::Values(DrawCase{"WholeOverlay", SparseOverlay(), QPoint(), QRect(0, 0, 1100, 800)},
                      DrawCase{"OverlayPart", SparseOverlay(), QPoint(), QRect(600, 30, 97, 301)},
                      DrawCase{"ShiftedOverlayPart", SparseOverlay(), QPoint(37, 11),
                               QRect(930, 650, 170, 150)},
                      DrawCase{"SmallMarker", SmallMarker(), QPoint(5, 7), QRect(0, 0, 300, 300)}),
    [](const auto& named) { return std::string(named.param.what); });

TEST(DecodedPicture, HoldsOnlyTheBlocksOfAMostlyTransparentPicture) {
    EnsureApplication();
    const QImage overlay = SparseOverlay();
    // Trace: 1000×700×4 = 2,800,000 bytes, so the sparse overlay must be held in under 700,000.
    // The fully opaque picture gains nothing and is held at its full size.
    EXPECT_LT(DecodedPicture(overlay).HeldBytes(), overlay.sizeInBytes() / 4);
    QImage opaque(overlay.size(), QImage::Format_RGB32);
    opaque.fill(Qt::darkGreen);
    EXPECT_EQ(DecodedPicture(opaque).HeldBytes(), opaque.sizeInBytes());
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
