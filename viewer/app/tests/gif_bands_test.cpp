// Large GIFs read band by band: the package's water overlays paint exactly
// what Qt's reader makes of them, held in a fraction of the memory; whatever
// the band reader doesn't take is left to Qt's reader.

#include "viewer/app/gif_bands.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "testkit/temp_folder.h"
#include "viewer/app/picture_cache.h"
#include "viewer/app/tests/qt_application.h"

namespace quorvel::viewer::app::testing {
namespace {

QString PackageFile(const char* name) {
    return QString(QUORVEL_PACKAGE_DATA) + "/" + name;
}

// Both pictures are painted over the same opaque grey. Any transparent pixel then shows as grey in
// both, so equality compares what a viewer would see.
QImage Painted(const DecodedPicture& picture) {
    QImage target(picture.Size(), QImage::Format_RGB32);
    target.fill(QColor(120, 130, 140));
    QPainter painter(&target);
    picture.Draw(painter, QPoint(), target.rect());
    return target;
}

class WaterOverlay : public ::testing::TestWithParam<const char*> {
  protected:
    // A Qt application is made sure of before any picture is read or painted.
    void SetUp() override { EnsureApplication(); }
};

TEST_P(WaterOverlay, PaintsWhatQtsReaderMakesOfItInAFractionOfItsMemory) {
    const QString file = PackageFile(GetParam());
    const auto banded = ReadLargeGifInBands(file, DecodedPicture::kSparseFromPixels);
    ASSERT_TRUE(banded.has_value());
    const QImage whole = QImageReader(file).read();
    ASSERT_EQ(banded->Size(), whole.size());
    EXPECT_TRUE(Painted(*banded) == Painted(DecodedPicture(whole)));
    // The bound is the whole image at 4 bytes a pixel: a 1000 × 1000 overlay gives 4,000,000
    // bytes, and the bands must hold less.
    const qsizetype whole32Bit = static_cast<qsizetype>(whole.width()) * whole.height() * 4;
    EXPECT_LT(banded->HeldBytes(), whole32Bit);
}

INSTANTIATE_TEST_SUITE_P(Package, WaterOverlay,
                         ::testing::Values("water_25.gif", "water_50.gif", "water_100.gif"));

// A copy of the largest overlay that ends halfway.
QString CutShortOverlay(const testkit::TempFolder& folder) {
    // Half of the largest overlay's bytes are written to a temporary file. The QFile closes when
    // it goes out of scope on return.
    QFile whole(PackageFile("water_100.gif"));
    EXPECT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = QString::fromStdString(folder.File("cut.gif"));
    QFile out(cut);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() / 2));
    return cut;
}

TEST(GifBands, LeavesToQtsReaderWhatItDoesNotTake) {
    EnsureApplication();
    testkit::TempFolder folder;
    const struct {
        const char* what;
        QString file;
    } cases[] = {
        {"a small GIF (a marker)", PackageFile("Object_01.gif")},
        {"a JPEG", PackageFile("Normal_25.jpg")},
        {"a missing file", PackageFile("no_such.gif")},
        {"a GIF cut short", CutShortOverlay(folder)},
    };
    // In every case the band reader returns nothing. DecodePictureFile still yields the size Qt's
    // own reader gives.
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadLargeGifInBands(c.file, DecodedPicture::kSparseFromPixels).has_value())
            << c.what;
        const QImage qt = QImageReader(c.file).read();
        EXPECT_EQ(DecodePictureFile(c.file).Size(), qt.size()) << c.what;
    }
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
