#include "viewer/core/plan/route_obstacles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "viewer/core/database/object_database.h"
#include "viewer/core/database/place_rows.h"
#include "viewer/core/geometry/great_circle.h"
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

// A point a share of the way along the great circle, by interpolating unit
// vectors: a way to the route that shares nothing with the code under test.
GeoPoint AlongGreatCircle(GeoPoint from, GeoPoint to, double share) {
    const double radians = 3.14159265358979 / 180;
    const auto vector = [radians](GeoPoint p) {
        return std::array<double, 3>{
            std::cos(p.Latitude * radians) * std::cos(p.Longitude * radians),
            std::cos(p.Latitude * radians) * std::sin(p.Longitude * radians),
            std::sin(p.Latitude * radians)};
    };
    const auto a = vector(from);
    const auto b = vector(to);
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i) {
        v[i] = a[i] + share * (b[i] - a[i]);
    }
    return {std::atan2(v[2], std::hypot(v[0], v[1])) / radians, std::atan2(v[1], v[0]) / radians};
}

// The way to a leg falls and then rises along it: a coarse walk, then a fine
// one round the nearest coarse point.
double NearestOnLegNm(GeoPoint from, GeoPoint to, GeoPoint point) {
    constexpr int kSteps = 100;
    const auto distanceAt = [&](double share) {
        return GreatCircleNm(AlongGreatCircle(from, to, share), point);
    };
    int best = 0;
    for (int step = 1; step <= kSteps; ++step) {
        best = distanceAt(double(step) / kSteps) < distanceAt(double(best) / kSteps) ? step : best;
    }
    double nearest = distanceAt(double(best) / kSteps);
    for (int fine = -kSteps; fine <= kSteps; ++fine) {
        const double share = std::clamp((best + fine / double(kSteps)) / kSteps, 0.0, 1.0);
        nearest = std::min(nearest, distanceAt(share));
    }
    return nearest;
}

double NearestOnRouteNm(const FlightPlan& plan, GeoPoint point) {
    double nearest = 1e9;
    for (std::size_t leg = 0; leg + 1 < plan.Waypoints.size(); ++leg) {
        nearest = std::min(nearest, NearestOnLegNm(plan.Waypoints[leg].Position,
                                                   plan.Waypoints[leg + 1].Position, point));
    }
    return nearest;
}

// The package's own obstacles along Frankfurt - Würzburg - Munich: every
// obstacle listed lies in the corridor and every one left out lies outside,
// measured by brute force, and each is named by the row the map walks.
TEST(RouteObstacles, ThePackagesObstaclesInTheCorridorAreExactlyThoseListed) {
    const testing::PackageDatabase package;
    ViewerState state;
    package.OpenState(state);
    const FlightPlan plan = Route({{50.033333, 8.570556}, {49.72, 9.93}, {48.353802, 11.7861}});
    constexpr double kCorridor = 3;
    const auto listed = ObstaclesAlongRoute(state, plan, kCorridor);
    ASSERT_GE(listed.size(), 3u);
    std::vector<std::uint32_t> listedRows;
    for (const RouteObstacle& obstacle : listed) {
        listedRows.push_back(obstacle.Source.Row);
    }
    Recordset rows;
    ASSERT_TRUE(rows.Open(state.ObjectDatabase, PlaceQuery(MarkerKind::Object)));
    const PlaceRowReader reader(rows, MarkerKind::Object);
    std::uint32_t row = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
        ++row;
        const auto place = reader.Read(state);
        const auto found = std::ranges::find(listedRows, row);
        if (!place) {
            EXPECT_EQ(found, listedRows.end()) << row;
            continue;
        }
        const double nearest = NearestOnRouteNm(plan, place->Position);
        if (found != listedRows.end()) {
            const RouteObstacle& obstacle =
                listed[static_cast<std::size_t>(found - listedRows.begin())];
            EXPECT_EQ(obstacle.Name, place->Name);
            EXPECT_LE(nearest, kCorridor + 0.05) << place->Name;
        } else {
            EXPECT_GT(nearest, kCorridor - 0.05) << place->Name;
        }
    }
    EXPECT_TRUE(std::ranges::is_sorted(listed, {}, &RouteObstacle::AlongNm));
}

}  // namespace
}  // namespace quorvel::viewer::plan
