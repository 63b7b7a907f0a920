#pragma once
// Which of the range rings' labels are written: on the smallest map the
// rings lie closer together than a line of text, and labels written over
// each other can't be read. The labels are taken in order of preference
// (the caller gives the outer rings first: they stand clear of each other
// first and tell the largest distance); each is written where it keeps at
// least gap (twips) from every label written before it, and left out where
// it doesn't.

#include <span>
#include <vector>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

// The least room between two ring labels: a letter's stroke of paper.
inline constexpr double kRingLabelGap = 30;

std::vector<bool> RingLabelsWritten(std::span<const TwipRect> labels, double gap = kRingLabelGap);

}  // namespace quorvel::viewer
