#include "qtshared/design_fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace quorvel::qtshared {
namespace {

class DesignFontsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "qtshared_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        (void)application;
        UseDesignFonts();
    }
};

// The designs give sizes in points at 96 dots per inch: 8.25 pt is 11 pixels
// on every screen, so captions fit their designed boxes.
TEST_F(DesignFontsTest, PointsAreTakenAt96DotsPerInch) {
    const struct {
        double points;
        int pixels;
    } cases[] = {{8.25, 11}, {12, 16}, {13.5, 18}};
    for (const auto& c : cases) {
        const QFont font = DesignFont("Arial", c.points, true);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.points;
        EXPECT_TRUE(font.bold());
    }
    EXPECT_FALSE(DesignFont("MS Sans Serif", 8.25, false).bold());
}

// Where the system lacks the design's font, the one that stands in has its
// widths: Arial's metric twin, not the platform's default sans.
TEST_F(DesignFontsTest, DesignNamesFindAFontOfTheSameWidths) {
    const QStringList sameWidths{"Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans",
                                 "Helvetica"};
    bool anyInstalled = false;
    for (const QString& family : sameWidths) {
        anyInstalled = anyInstalled || QFontDatabase::hasFamily(family);
    }
    if (!anyInstalled) {
        GTEST_SKIP() << "no font of Arial's widths on this system";
    }
    for (const char* design : {"MS Sans Serif", "Arial"}) {
        const QString shown = QFontInfo(DesignFont(design, 8.25, false)).family();
        EXPECT_TRUE(sameWidths.contains(shown)) << design << " shown as " << shown.toStdString();
    }
}

}  // namespace
}  // namespace quorvel::qtshared
