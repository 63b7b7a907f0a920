#include "viewer/core/labels/ring_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::viewer {
namespace {

struct RingCase {
    const char* name;
    std::vector<TwipRect> labels;  // outer ring first
    std::vector<bool> written;
};

TEST(RingLabelsTest, ALabelIsWrittenOnlyClearOfTheLabelsKeptBeforeIt) {
    const double gap = kRingLabelGap;
    const std::vector<RingCase> cases = {
        {"none", {}, {}},
        {"one", {{0, 0, 600, 200}}, {true}},
        {"far apart, as at step 3",
         {{0, 0, 600, 200}, {-700, 1000, 600, 200}, {0, 2000, 600, 200}},
         {true, true, true}},
        // Step 1: the three rings' north points within a line of text.
        {"piled up, the outer kept",
         {{0, 0, 600, 200}, {100, 50, 600, 200}, {50, 120, 600, 200}},
         {true, false, false}},
        {"just the gap between them", {{0, 0, 600, 200}, {0, 200 + gap, 600, 200}}, {true, true}},
        {"less than the gap", {{0, 0, 600, 200}, {600 + gap - 1, 0, 600, 200}}, {true, false}},
        // A label left out leaves room: the third is tried against the first
        // alone.
        {"the one left out takes no room",
         {{0, 0, 600, 200}, {0, 150, 600, 200}, {0, 300, 600, 200}},
         {true, false, true}},
    };
    for (const RingCase& c : cases) {
        EXPECT_EQ(RingLabelsWritten(c.labels, gap), c.written) << c.name;
    }
}

}  // namespace
}  // namespace quorvel::viewer
