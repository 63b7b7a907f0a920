/*
 * Checks ReadPicture and PictureSize in three ways. First, against pictures that Qt writes in
 * several formats, under names whose suffix may not match the format. Second, against the
 * package's marker GIF copied under a GIF and a PNG name. Third, against files that are empty, cut
 * short, a few bytes only, plain text or missing. Each test writes into its own TempFolder, and a
 * read picture is compared with what was written at one point inside each quarter, with a
 * tolerance for lossy formats.
 */
#include "qtshared/picture_reader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>

#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::qtshared {
namespace {

namespace fs = std::filesystem;

// Turns a UTF-8 path from TempFolder into the QString that the reader takes.
QString QtPath(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A picture with a different colour in each quarter, so that a picture read
// upside down or cut short shows.
QImage Quarters() {
    // 12 by 8 pixels: red in the top-left 6 by 4, blue in the bottom-right 6 by 4, and the other
    // two quarters left white.
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            image.setPixel(x, y, qRgb(200, 0, 0));
            image.setPixel(x + 6, y + 4, qRgb(0, 0, 200));
        }
    }
    return image;
}

bool Near(QRgb a, QRgb b) {
    // Each channel may differ by up to 39, so lossy formats still match: a red of 200 read as 170
    // passes, one read as 160 does not.
    const auto close = [](int x, int y) { return std::abs(x - y) < 40; };
    return close(qRed(a), qRed(b)) && close(qGreen(a), qGreen(b)) && close(qBlue(a), qBlue(b));
}

struct WrittenCase {
    const char* format;  // as Qt writes it
    const char* name;    // the suffix may lie: the bytes decide
};

class WrittenPicture : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenPicture, IsReadWhole) {
    const testkit::TempFolder folder;
    const QString file = QtPath(folder.File(GetParam().name));
    const QImage written = Quarters();
    ASSERT_TRUE(written.save(file, GetParam().format));

    const QImage read = ReadPicture(file);
    ASSERT_EQ(read.size(), written.size());
    // (1,1) is red, (10,6) blue, (10,1) and (1,6) white, one point away from the borders of each
    // quarter, so a flipped or truncated read differs at some point.
    for (const QPoint at : {QPoint(1, 1), QPoint(10, 6), QPoint(10, 1), QPoint(1, 6)}) {
        EXPECT_TRUE(Near(read.pixel(at), written.pixel(at))) << at.x() << "," << at.y();
    }
    // The size alone must agree with the whole read.
    EXPECT_EQ(PictureSize(file), written.size());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WrittenPicture,
    ::testing::Values(WrittenCase{"png", "a.png"}, WrittenCase{"png", "misnamed.jpg"},
                      WrittenCase{"jpeg", "b.jpg"}, WrittenCase{"jpeg", "misnamed.gif"},
                      WrittenCase{"bmp", "c.bmp"},
                      // Not one of the formats named by their bytes: Qt detects it.
                      WrittenCase{"ppm", "d.ppm"}, WrittenCase{"ppm", "no_suffix"}),
    [](const auto& named) {
        // Test names may hold only letters, digits and underscores, so "misnamed.jpg" becomes
        // "misnamed_jpg".
        std::string name = named.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST(ReadPicture, ReadsTheMarkerGifsOfThePackageWhateverTheirName) {
    const testkit::TempFolder folder;
    const fs::path gif = fs::path(QUORVEL_PACKAGE_DATA) / "Object_01.gif";
    // Qt's own reading of the package's GIF decides what is expected.
    const QImage expected(QString::fromStdString(gif.string()));
    ASSERT_FALSE(expected.isNull());
    for (const char* name : {"marker.gif", "marker.png"}) {
        // The second name gives GIF bytes a PNG suffix, so only the bytes can lead the reader to
        // the right format.
        fs::copy_file(gif, folder.path() / name);
        const QImage read = ReadPicture(QtPath(folder.File(name)));
        // Both are converted to one format so that equality compares pixels rather than the
        // formats the two reads chose.
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << name;
    }
}

TEST(ReadPicture, GivesNothingForWhatIsNoPicture) {
    const testkit::TempFolder folder;
    QByteArray png;
    {
        // The scratch folder is gone after the block; only the bytes of a valid PNG of Quarters
        // stay, whose first 30 make the cut-short case.
        const testkit::TempFolder scratch;
        const QString whole = QtPath(scratch.File("whole.png"));
        ASSERT_TRUE(Quarters().save(whole, "png"));
        png = QByteArray::fromStdString(*testkit::ReadBytes(whole.toStdString()));
    }
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty.png", ""},
        {"cut_short.png", png.left(30).toStdString()},
        {"only_a_signature.jpg", "\xff\xd8\xff"},
        {"text.gif", "not a picture at all"},
    };
    for (const auto& file : files) {
        testkit::WriteBytes(folder.File(file.name), file.bytes);
        // Each broken file must give both a null image and no size.
        EXPECT_TRUE(ReadPicture(QtPath(folder.File(file.name))).isNull()) << file.name;
        EXPECT_FALSE(PictureSize(QtPath(folder.File(file.name))).has_value()) << file.name;
    }
    // A file that doesn't exist is treated the same way.
    EXPECT_TRUE(ReadPicture(QtPath(folder.File("missing.png"))).isNull());
    EXPECT_FALSE(PictureSize(QtPath(folder.File("missing.png"))).has_value());
}

}  // namespace
}  // namespace quorvel::qtshared
