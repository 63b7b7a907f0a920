// The state view the window offers: the state's objects in their own kinds'
// pictures, the view centred on them, kept across redraws and zoom steps
// until it is left, and a line that names it.

#include "viewer/core/layers/state_view.h"

#include <gtest/gtest.h>

#include <ostream>

#include "viewer/core/geometry/projection.h"
#include "viewer/core/layers/map_layers.h"
#include "viewer/core/layers/redraw.h"
#include "viewer/core/layers/state_list.h"
#include "viewer/core/view/scroll.h"
#include "viewer/core/view/view_centre.h"
#include "viewer/core/view/zoom_anchor.h"
#include "viewer/core/viewer_state.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer {
namespace {

using testing::FixtureDatabase;
using testing::MapPictures;
using testing::StateOn;

// Hessen's objects lie between 50 and 51 N, 8 and 9.5 E: their middle is
// 50.5 N, 8.75 E. One of Bayern lies elsewhere.
class StateViewTest : public ::testing::Test {
  protected:
    StateViewTest() : on(database) {
        database.Exec(
            "INSERT INTO Land VALUES ('Bayern', 2); INSERT INTO Land VALUES ('Hessen', 7);"
            "INSERT INTO Objects (Name, Land, Typ, Koord1, Koord2) VALUES"
            " ('Mast', 7, 7, 50, 8), ('Tower', 7, 9, 51, 9.5), ('Crane', 7, 2, 50.5, 9),"
            " ('Odd', 7, 42, 50.2, 8.5), ('Alp', 2, 3, 47.5, 11);");
        LoadStateList(on.state);
        on.state.ProgramFolder = "/q";
        on.state.Picture2.Width = on.state.Picture2.Height = 12000;
        on.state.Picture1.Width = 4000;
        on.state.Picture1.Height = 3000;
        UpdateScrollRanges(on.state);
    }
    ViewerState& state() { return on.state; }
    std::vector<std::string> StatePictures() {
        std::vector<std::string> pictures;
        const MarkerPoolModel& pool = on.state.MarkerPool;
        for (int n = 1; n <= MarkerCount(pool); ++n) {
            if (pool.At(n).Source.Kind == MarkerKind::StateObject) {
                pictures.push_back(pool.PicturePath(pool.At(n)));
            }
        }
        return pictures;
    }

    FixtureDatabase database;
    StateOn on;
};

TEST_F(StateViewTest, ObjectsShowInTheirOwnKindsPicturesWithTheViewCentredOnThem) {
    ASSERT_EQ(ShowStateView(state(), 7), 4);
    EXPECT_EQ(StatePictures(),
              (std::vector<std::string>{"data/Object_07.gif", "data/Object_09.gif",
                                        "data/Object_02.gif", "data/Object_05.gif"}));
    const GeoPoint centre = ShownCentre(state());
    EXPECT_NEAR(centre.Latitude, 50.5, 0.01);
    EXPECT_NEAR(centre.Longitude, 8.75, 0.01);
    EXPECT_EQ(StateViewLine(state(), Language::German),
              "Landesansicht Hessen: 4 Objekte. „Verlassen“ zeigt wieder die ganze Karte.");
    EXPECT_EQ(StateViewLine(state(), Language::English),
              "State view Hessen: 4 objects. “Leave” shows the whole map again.");
}

// Every redraw a layer command or a zoom step makes draws the state's
// objects again on top, until the view is left.
TEST_F(StateViewTest, KeptAcrossRedrawsAndZoomStepsUntilLeft) {
    ShowStateView(state(), 7);
    state().LayerFlags.ShowGrid = 1;
    RedrawLayers(state(), RedrawOrder::CitiesOnTop);
    EXPECT_EQ(StatePictures().size(), 4u) << "a layer command";
    EXPECT_EQ(state().MarkerPool.At(MarkerCount(state().MarkerPool)).ToolTip, "Odd")
        << "on top of the grid";
    auto pictures = MapPictures(12000);
    for (const ZoomDirection zoom : {ZoomDirection::In, ZoomDirection::In, ZoomDirection::Out}) {
        ZoomKeeping(state(), pictures, zoom, CentreAnchor(state()));
        EXPECT_EQ(StatePictures().size(), 4u) << "zoom step " << state().ZoomLevel;
        EXPECT_NEAR(ShownCentre(state()).Latitude, 50.5, 0.01);
    }
    LeaveStateView(state());
    EXPECT_EQ(StateViewLine(state(), Language::German), "");
    RedrawLayers(state(), RedrawOrder::CitiesOnTop);
    EXPECT_TRUE(StatePictures().empty());
    EXPECT_EQ(MarkerCount(state().MarkerPool), 17);
}

TEST_F(StateViewTest, ClearingEverythingLeavesTheStateView) {
    ShowStateView(state(), 2);
    auto pictures = MapPictures(12000);
    ClearLayers(state(), pictures);
    EXPECT_FALSE(state().StateShown.has_value());
    RedrawLayers(state(), RedrawOrder::CitiesOnTop);
    EXPECT_EQ(MarkerCount(state().MarkerPool), 0);
}

// A state without objects says so and leaves the view where it was.
TEST_F(StateViewTest, AStateWithoutObjectsKeepsTheViewAndSaysNone) {
    database.Exec("INSERT INTO Land VALUES ('Bremen', 4);");
    LoadStateList(state());
    CentreViewOn(state(), GeoPoint{52, 10});
    EXPECT_EQ(ShowStateView(state(), 4), 0);
    EXPECT_NEAR(ShownCentre(state()).Latitude, 52, 0.01);
    EXPECT_EQ(StateViewLine(state(), Language::English),
              "State view Bremen: no objects. “Leave” shows the whole map again.");
    EXPECT_EQ(StateViewLine(state(), Language::German),
              "Landesansicht Bremen: keine Objekte. „Verlassen“ zeigt wieder die ganze Karte.");
}

}  // namespace
}  // namespace quorvel::viewer
