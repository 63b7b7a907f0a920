#include "viewer/core/plan/route_obstacles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/core/great_circle.h"
#include "viewer/core/plan/leg_offset.h"
#include "viewer/tests/fixture_database.h"

namespace quorvel::viewer::plan {
namespace {

constexpr double kNmPerDegree = kEarthRadiusNm * 3.14159265358979 / 180;

struct OffsetCase {
    const char* what;
    GeoPoint point;
    double along;
    double across;
    double fromLeg;
};

// An eastbound leg along the equator over one degree, where along and across
// are plain degrees of the sphere.
TEST(LegOffset, MeasuresAlongAndAcrossTheLegAndToItsEnds) {
    const GeoPoint from{0, 0};
    const GeoPoint to{0, 1};
    const OffsetCase cases[] = {
        {"on it", {0, 0.5}, 0.5, 0, 0},
        {"left of the course", {0.01, 0.5}, 0.5, -0.01, 0.01},
        {"right of it", {-0.02, 0.25}, 0.25, 0.02, 0.02},
        {"behind the start", {0, -0.03}, -0.03, 0, 0.03},
        {"beyond the end", {0, 1.04}, 1.04, 0, 0.04},
        {"beyond the end and aside", {0.03, 1.04}, 1.04, -0.03, 0.05},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LegOffset offset = OffsetFromLeg(from, to, c.point);
        EXPECT_NEAR(offset.AlongNm, c.along * kNmPerDegree, 0.01);
        EXPECT_NEAR(offset.AcrossNm, c.across * kNmPerDegree, 0.01);
        EXPECT_NEAR(offset.FromLegNm, c.fromLeg * kNmPerDegree, 0.01);
    }
    // Northbound: east is right of the course.
    EXPECT_NEAR(OffsetFromLeg({50, 9}, {51, 9}, {50.5, 9.1}).AcrossNm,
                GreatCircleNm({50.5, 9}, {50.5, 9.1}), 0.01);
}

constexpr const char* kKey = "K3y";

std::string Hidden(const char* plain) {
    return testing::HiddenSql(plain, kKey);
}

std::string Obstacle(const char* name, int typ, const char* latitude, const char* longitude) {
    return std::string("INSERT INTO Objects (Name, Land, Typ, Koord1_new, Koord2_new) VALUES ('") +
           name + "', 7, " + std::to_string(typ) + ", " + Hidden(latitude) + ", " +
           Hidden(longitude) + ");";
}

FlightPlan Route(std::vector<GeoPoint> points) {
    FlightPlan plan;
    for (const GeoPoint point : points) {
        plan.Waypoints.push_back({"P", WaypointType::User, point, 0, {}, {}});
    }
    return plan;
}

// North along 9° E for 60 NM, then east along 51° N.
class RouteObstaclesTest : public ::testing::Test {
  protected:
    RouteObstaclesTest() : on(database) {
        database.Exec(Obstacle("Turm nach der Ecke", 3, "51,005", "9,5") +  // row 1
                      Obstacle("Mast östlich", 1, "50,5", "9,01") +         // row 2
                      Obstacle("Mast weiter östlich", 1, "50,5", "9,03") +  // row 3
                      Obstacle("Kran an der Ecke", 4, "51,006", "8,995") +  // row 4
                      Obstacle("Kein Marker", 0, "50,5", "9") +             // row 5
                      Obstacle("Unlesbar", 2, "fünfzig", "9") +             // row 6
                      Obstacle("Hinter dem Start", 2, "49,992", "9") +      // row 7
                      Obstacle("Fern", 2, "48", "11"));                     // row 8
        on.state.CipherKey = kKey;
        on.state.DecimalSeparator = ",";
    }

    std::vector<std::string> Names(const FlightPlan& plan, double corridor) {
        std::vector<std::string> names;
        for (const RouteObstacle& obstacle : ObstaclesAlongRoute(on.state, plan, corridor)) {
            names.push_back(obstacle.Name);
        }
        return names;
    }

    testing::FixtureDatabase database;
    testing::StateOn on;
    const FlightPlan route = Route({{50, 9}, {51, 9}, {51, 10}});
};

TEST_F(RouteObstaclesTest, ListsTheObstaclesInTheCorridorLegByLegInRouteOrder) {
    const auto found = ObstaclesAlongRoute(on.state, route, kDefaultCorridorNm);
    ASSERT_EQ(found.size(), 4u);
    const struct {
        const char* name;
        std::uint32_t row;
        std::size_t leg;
        double along;
    } expected[] = {
        {"Hinter dem Start", 7, 0, 0},
        {"Mast östlich", 2, 0, 0.5 * kNmPerDegree},
        {"Kran an der Ecke", 4, 0, 1 * kNmPerDegree},  // beyond the corner, nearer leg 0
        {"Turm nach der Ecke", 1, 1, 60.04 + GreatCircleNm({51, 9}, {51, 9.5})},
    };
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(found[i].Name, expected[i].name);
        EXPECT_EQ(found[i].Source.Kind, MarkerKind::Object);
        EXPECT_EQ(found[i].Source.Row, expected[i].row);
        EXPECT_EQ(found[i].Leg, expected[i].leg);
        EXPECT_NEAR(found[i].AlongNm, expected[i].along, 0.1);
    }
    EXPECT_EQ(found[1].Typ, 1);
    EXPECT_NEAR(found[1].Position.Longitude, 9.01, 1e-9);
    EXPECT_GT(found[1].AcrossNm, 0);  // east of a northbound leg: right
    EXPECT_LT(found[3].AcrossNm, 0);  // north of an eastbound leg: left
}

TEST_F(RouteObstaclesTest, TheCorridorIsTheUsersChoice) {
    EXPECT_EQ(Names(route, 0.1), (std::vector<std::string>{}));
    // 0.38 NM beside the leg in, 0.41 NM from the corner and 0.48 NM behind the
    // start out.
    EXPECT_EQ(Names(route, 0.4), (std::vector<std::string>{"Mast östlich", "Turm nach der Ecke"}));
    EXPECT_EQ(Names(route, 2).size(), 5u);  // with Mast weiter östlich, 1.15 NM off
}

TEST_F(RouteObstaclesTest, ReadsPositionsThroughTheMapsCipherOrFindsNothing) {
    on.state.CipherKey = "other";
    EXPECT_TRUE(Names(route, 5).empty());
    on.state.CipherKey = kKey;
    EXPECT_TRUE(Names(Route({{50, 9}}), 5).empty());  // no leg
    EXPECT_TRUE(Names(Route({}), 5).empty());
}

}  // namespace
}  // namespace quorvel::viewer::plan
