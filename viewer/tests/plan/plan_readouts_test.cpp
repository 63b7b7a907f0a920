/*
 * Tests the texts shown for a plan in flight, each in German and English. Cases show three rules.
 * Times round to whole minutes and switch to h:mm at 59.5 minutes. Missing, infinite or NaN times
 * show "---". German writes the decimal comma.
 */
#include "viewer/core/plan/plan_readouts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvel::viewer::plan {
namespace {

TEST(PlanReadouts, TimeToGoInMinutesThenHours) {
    const struct {
        std::optional<double> minutes;
        const char* text;
    } cases[] = {
        {0.0, "0 min"},    {12.4, "12 min"},   {59.4, "59 min"}, {59.5, "1:00 h"},
        {65.0, "1:05 h"},  {600.2, "10:00 h"}, {-3.0, "0 min"},  {std::nullopt, "---"},
        {INFINITY, "---"}, {NAN, "---"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeToGoText(c.minutes), c.text) << c.text;
    }
}

TEST(PlanReadouts, SayWhatIsNextInTheWindowsLanguage) {
    NextWaypointReadout next;
    next.Id = "WUR";
    next.DistanceNm = 23.44;
    // 0.3 degrees rounds to 0 and is shown as 360°, as the texts below expect.
    next.BearingDegrees = 0.3;
    next.MinutesToNext = 12.2;
    EXPECT_EQ(NextWaypointText(next, Language::German), "Nächster: WUR 23,4 NM 360° 12 min");
    EXPECT_EQ(NextWaypointText(next, Language::English), "Next: WUR 23.4 NM 360° 12 min");
    next.MinutesToNext.reset();
    EXPECT_EQ(NextWaypointText(next, Language::English), "Next: WUR 23.4 NM 360° ---");
    EXPECT_EQ(NextWaypointText(std::nullopt, Language::German), "Nächster: ---");

    FlightPlan plan;
    plan.Waypoints = {{"A", WaypointType::User, {50, 8}, 0, {}, {}},
                      {"B", WaypointType::User, {51, 8}, 0, {}, {}}};
    // The two points are one degree of latitude apart, 60.0 NM, and a plan without a title says
    // so.
    EXPECT_EQ(PlanStatusText(plan, Language::German), "Flugplan: ohne Titel, 60,0 NM");
    plan.Title = "Rundflug";
    EXPECT_EQ(PlanStatusText(plan, Language::English), "Flight plan: Rundflug, 60.0 NM");
    EXPECT_EQ(LegLabel(PlanLegs(plan)[0], Language::German), "360° 60,0 NM");
    EXPECT_EQ(LegLabel(Leg{0, 127.4, 161.48, 0}, Language::English), "127° 161.5 NM");
}

}  // namespace
}  // namespace quorvel::viewer::plan
