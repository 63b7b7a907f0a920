// The aircraft's symbol: a colour no marker of the map has, turned to the
// true heading, and told from every background by its outline and halo.

#include "viewer/app/aircraft_symbol.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "viewer/app/tests/qt_application.h"

namespace quorvel::viewer::app::testing {
namespace {

int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// How far a colour is from grey: a light one of little chroma is white or
// near it.
int Chroma(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
}

// Every colour of the package's marker pictures but their white outline,
// and the trail's.
QSet<QRgb> MapMarkerColours() {
    QSet<QRgb> colours{qRgb(200, 30, 160)};
    const QDir data(QUORVEL_PACKAGE_DATA);
    for (const QString& name : data.entryList({"Object_*.gif"})) {
        const QImage marker = QImage(data.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < marker.height(); ++y) {
            for (int x = 0; x < marker.width(); ++x) {
                const QRgb pixel = marker.pixel(x, y);
                if (qAlpha(pixel) == 255 && pixel != qRgb(255, 255, 255)) {
                    colours.insert(pixel);
                }
            }
        }
    }
    return colours;
}

TEST(AircraftSymbol, ItsColourIsNoMarkersNorTheTrails) {
    EnsureApplication();
    const QSet<QRgb> colours = MapMarkerColours();
    ASSERT_GE(colours.size(), 6);  // red, orange, blue, green, magenta, teal, grey
    for (const QRgb colour : colours) {
        EXPECT_GT(Distance(kAircraftFill, QColor(colour)), 120)
            << QColor(colour).name().toStdString();
    }
    const QImage symbol = AircraftSymbol(0, false);
    const QPoint centre(symbol.width() / 2, symbol.height() / 2);
    EXPECT_EQ(QColor(symbol.pixel(centre)), kAircraftFill);
    EXPECT_EQ(QColor(AircraftSymbol(0, true).pixel(centre)), kAircraftStaleFill);
}

// A point of the jet at heading 0 (pixels from its centre, y down), turned
// clockwise by heading as the map turns it.
QPoint Turned(QPointF point, double heading, const QImage& symbol) {
    const double a = qDegreesToRadians(heading);
    const QPointF turned(point.x() * std::cos(a) - point.y() * std::sin(a),
                         point.x() * std::sin(a) + point.y() * std::cos(a));
    const QPointF at = QPointF(symbol.width(), symbol.height()) / 2 + turned;
    return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

class HeadingTable : public ::testing::TestWithParam<double> {};

// The wings lie behind the jet's centre: at each heading both wing tips
// are filled and the same places ahead of the centre are not, so the nose
// points the way the aircraft flies.
TEST_P(HeadingTable, TheNosePointsAlongTheTrueHeading) {
    EnsureApplication();
    const double heading = GetParam();
    const QImage symbol = AircraftSymbol(heading, false);
    const auto filled = [&](QPointF point) {
        return Distance(QColor(symbol.pixel(Turned(point, heading, symbol))), kAircraftFill) < 60;
    };
    for (const double side : {-1.0, 1.0}) {
        EXPECT_TRUE(filled({side * 9, 2.8})) << "wing tip " << side;
        EXPECT_FALSE(filled({side * 9, -2.8})) << "ahead of the wing tip " << side;
    }
    EXPECT_TRUE(filled({0, -9})) << "nose";
}

INSTANTIATE_TEST_SUITE_P(Headings, HeadingTable,
                         ::testing::Values(0.0, 45.0, 90.0, 135.0, 200.0, 271.0, 315.0, 359.0));

// Over every colour the map shows, each way out of the jet crosses a dark
// outline and then a light halo: it stands out on light and dark ground
// alike.
TEST(AircraftSymbol, OutlineAndHaloSetItOffEveryBackground) {
    EnsureApplication();
    const QImage symbol = AircraftSymbol(30, false);
    const QColor grounds[] = {
        QColor(0xd0, 0x18, 0x18), QColor(0xe8, 0x78, 0x00), QColor(0x18, 0x48, 0xc0),
        QColor(0x2c, 0x7a, 0x2c), QColor(0xb0, 0x20, 0x8c), QColor(0x00, 0x90, 0xa8),
        QColor(0x30, 0x30, 0x40), QColor(0x8d, 0xb6, 0xdc), QColor(0xd6, 0xe6, 0xbd),
        QColor(0xfb, 0xf8, 0xeb), QColor(0, 0, 0),          QColor(255, 255, 255),
    };
    for (const QColor& ground : grounds) {
        QImage shown(symbol.size(), QImage::Format_RGB32);
        shown.fill(ground);
        QPainter(&shown).drawImage(0, 0, symbol);
        for (int ray = 0; ray < 24; ++ray) {
            const double a = ray * 2 * M_PI / 24;
            const QPointF step(std::sin(a) / 2, -std::cos(a) / 2);
            QPointF at = QPointF(shown.width(), shown.height()) / 2;
            bool dark = false;
            bool light = false;
            for (; shown.rect().contains(at.toPoint()); at += step) {
                const QColor pixel(shown.pixel(at.toPoint()));
                if (Distance(pixel, kAircraftFill) < 30) {
                    dark = light = false;  // still on the jet
                    continue;
                }
                light = light || (dark && pixel.lightness() > 200 && Chroma(pixel) < 48);
                dark = dark || pixel.lightness() < 80;
            }
            EXPECT_TRUE(dark && light)
                << "over " << ground.name().toStdString() << ", ray " << ray * 15 << " degrees";
        }
    }
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
