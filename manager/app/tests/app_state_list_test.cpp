// Every state by name: the list beside the map switches a state as its map
// picture does, by mouse and by Space, and the small states can be hit on
// the map beside their few pixels where no neighbour's land lies.
#include <QApplication>
#include <QTest>
#include <array>
#include <string>

#include "app_window_fixture.h"
#include "manager/app/area_controls.h"
#include "manager/app/state_map_page.h"
#include "manager/app/state_name_row.h"
#include "manager/app/window_layout.h"
#include "manager/core/catalogue.h"

namespace quorvel::manager::app::testing {
namespace {

std::string LowerName(std::size_t area) {
    return std::string(AreaCatalogue[area].baseName);
}

class StateListTest : public ManagerWindowTest {
  protected:
    StateMapPage& Page() const { return static_cast<StateMapPage&>(Control("Frame1")); }

    // Map picture and indicator both show the area as flag says.
    void ExpectShownAs(std::size_t area, bool on) const {
        const std::string map = LowerName(area) + (on ? ".gif" : "_hi.gif");
        const std::string mapImage(kAreaControls[area].mapImage);
        const std::string indicator(kAreaControls[area].indicator);
        EXPECT_TRUE(ShowsImage(mapImage.c_str(), map.c_str())) << mapImage;
        EXPECT_TRUE(ShowsImage(indicator.c_str(), on ? "yes.gif" : "no.gif")) << indicator;
    }
};

TEST_F(StateListTest, EachNameAndEachCheckMarkSwitchesItsStateAsTheMapDoes) {
    std::vector<std::pair<std::string, std::string>> allOn;
    for (std::size_t area = 0; area < kStateCount; ++area) {
        allOn.emplace_back(AreaCatalogue[area].key, "1");
    }
    WriteConfig(allOn);
    Open();
    for (std::size_t area = 0; area < kStateCount; ++area) {
        const std::string key(AreaCatalogue[area].key);
        const std::string row = "lblName" + key;
        // The left end of the row lies on the name, the right end on the check mark.
        QWidget& name = Control(row.c_str());
        ClickAt(name.mapTo(&Client(), QPoint(4, name.height() / 2)));
        EXPECT_EQ(window_->State().AreaFlag[area], 0) << key;
        EXPECT_EQ(Stored("CONFIG", key.c_str()), "0") << key;
        ExpectShownAs(area, false);
        ClickCentreOf(std::string(kAreaControls[area].indicator).c_str());
        EXPECT_EQ(window_->State().AreaFlag[area], 1) << key << ": the check mark";
        ExpectShownAs(area, true);
    }
    // Each row switched only its own state: all are on again.
    for (std::size_t area = 0; area < kStateCount; ++area) {
        EXPECT_EQ(window_->State().AreaFlag[area], 1) << AreaCatalogue[area].key;
    }
}

TEST_F(StateListTest, TheListAndTheMapShowTheSameAfterAMapClick) {
    WriteConfig({{"HB", "1"}});
    Open();
    ClickCentreOf("ImgHB");
    ExpectShownAs(*AreaIndex("HB"), false);
    ClickCentreOf("lblNameHB");
    ExpectShownAs(*AreaIndex("HB"), true);
    EXPECT_EQ(Stored("CONFIG", "HB"), "1");
}

TEST_F(StateListTest, SpaceOnTheFocusedNameSwitchesItAndTheFocusShows) {
    WriteConfig({{"BE", "1"}, {"BB", "1"}});
    Open();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    StateNameRow& berlin = Page().NameRow(*AreaIndex("BE"));
    const QImage unfocused = berlin.grab().toImage();
    berlin.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(berlin.hasFocus());
    EXPECT_NE(berlin.grab().toImage(), unfocused) << "the focus is drawn";

    QTest::keyClick(&berlin, Qt::Key_Space);
    EXPECT_EQ(Stored("CONFIG", "BE"), "0");
    ExpectShownAs(*AreaIndex("BE"), false);
    EXPECT_EQ(Stored("CONFIG", "BB"), "1") << "only the focused state";

    // Tab goes down the list.
    QTest::keyClick(&berlin, Qt::Key_Tab);
    EXPECT_TRUE(Page().NameRow(*AreaIndex("BB")).hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Stored("CONFIG", "BB"), "0");
}

TEST_F(StateListTest, ARightClickOrAPressDraggedOffTheNameSwitchesNothing) {
    WriteConfig({{"SL", "1"}});
    Open();
    QWidget& saarland = Control("lblNameSL");
    QTest::mouseClick(&saarland, Qt::RightButton, {}, QPoint(4, 4));
    QTest::mousePress(&saarland, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(&saarland, Qt::LeftButton, {}, QPoint(4, saarland.height() + 20));
    EXPECT_EQ(Stored("CONFIG", "SL"), "1");
}

// Around each small state a square of 24 x 24 pixels: each pixel in it goes
// to the small state, or to the state whose land lies there; none to nothing.
TEST_F(StateListTest, SmallStatesAreHitInA24PixelSquareWhereNoNeighbourLies) {
    WriteConfig({});
    Open();
    const StateMapPage& page = Page();
    std::array<int, kStateCount> padPixels{};
    for (const std::size_t small : kSmallStates) {
        const QRect picture =
            Control(std::string(kAreaControls[small].mapImage).c_str()).geometry();
        const QPoint centre = picture.center();
        int ownPixels = 0;
        for (int dy = -12; dy < 12; ++dy) {
            for (int dx = -12; dx < 12; ++dx) {
                const auto hit = page.StateAt(centre + QPoint(dx, dy));
                ASSERT_TRUE(hit.has_value())
                    << AreaCatalogue[small].key << " at " << dx << "," << dy << ": no state";
                ownPixels += *hit == small ? 1 : 0;
            }
        }
        EXPECT_GE(ownPixels, 1) << AreaCatalogue[small].key;
        padPixels[small] = ownPixels;
    }
    // Saarland borders France: beside its own land the square takes clicks
    // on land no state has.
    const std::size_t sl = *AreaIndex("SL");
    const QLabel& saarland = Picture("ImgSL");
    const QImage land = saarland.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    int ownLand = 0;
    for (int y = 0; y < land.height(); ++y) {
        for (int x = 0; x < land.width(); ++x) {
            ownLand += qAlpha(land.pixel(x, y)) >= 128 ? 1 : 0;
        }
    }
    EXPECT_GT(padPixels[sl], ownLand) << "the pad adds to Saarland's own pixels";
}

}  // namespace
}  // namespace quorvel::manager::app::testing
