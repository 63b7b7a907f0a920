/*
 * Places labels greedily with no repair. Requests are taken in stable priority order, and each
 * gets the first of its eight candidate places that stays on the canvas and overlaps neither an
 * earlier label nor any request's marker. Accepted places collect in taken, and every candidate is
 * checked against all of taken and all markers.
 */
#include "viewer/core/label_placement.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace quorvel::viewer {
namespace {

// The comparisons are strict, so rectangles that only touch along an edge do not count as
// overlapping.
bool Overlap(const TwipRect& a, const TwipRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

bool Inside(const TwipRect& r, TwipSize canvas) {
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= canvas.Width &&
           r.Top + r.Height <= canvas.Height;
}

// Right of the marker first (where a reader looks), then the places a map
// maker tries next: right above and below, left, left above and below, above,
// below.
std::array<TwipRect, 8> Places(const TwipRect& m, TwipSize s) {
    const double right = m.Left + m.Width + kLabelGap;
    const double left = m.Left - kLabelGap - s.Width;
    // This centres the label vertically on the marker: a marker 150 high at Top 100 with a label
    // 200 high gives middle 75.
    const double middle = m.Top + (m.Height - s.Height) / 2;
    const double above = m.Top - s.Height;
    const double below = m.Top + m.Height;
    const double centre = m.Left + (m.Width - s.Width) / 2;
    const auto at = [s](double x, double y) { return TwipRect{x, y, s.Width, s.Height}; };
    return {at(right, middle),
            at(right, above),
            at(right, below),
            at(left, middle),
            at(left, above),
            at(left, below),
            at(centre, above - kLabelGap),
            at(centre, below + kLabelGap)};
}

// The label's own marker is among the requests, but every place lies outside it, so it never
// blocks its own label.
bool Free(const TwipRect& place, const std::vector<TwipRect>& taken,
          std::span<const LabelRequest> requests) {
    const auto hits = [&place](const TwipRect& other) { return Overlap(place, other); };
    return std::none_of(taken.begin(), taken.end(), hits) &&
           std::none_of(requests.begin(), requests.end(),
                        [&hits](const LabelRequest& r) { return hits(r.Marker); });
}

}  // namespace

std::vector<std::optional<TwipRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 TwipSize canvas) {
    std::vector<std::size_t> order(requests.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting indices rather than requests keeps placed aligned with the caller's order. The sort
    // is stable, so equal priorities keep that order.
    std::stable_sort(order.begin(), order.end(), [&requests](std::size_t a, std::size_t b) {
        return requests[a].Priority < requests[b].Priority;
    });
    std::vector<std::optional<TwipRect>> placed(requests.size());
    std::vector<TwipRect> taken;
    for (const std::size_t i : order) {
        for (const TwipRect& place : Places(requests[i].Marker, requests[i].Size)) {
            if (Inside(place, canvas) && Free(place, taken, requests)) {
                placed[i] = place;
                taken.push_back(place);
                break;
            }
        }
    }
    return placed;
}

}  // namespace quorvel::viewer
