/*
 * Decides the ring labels greedily in the given order: a label is written only when, grown by gap,
 * it overlaps no label already written.
 */
#include "viewer/core/labels/ring_labels.h"

#include "viewer/core/labels/rect_grid.h"

namespace quorvel::viewer {

std::vector<bool> RingLabelsWritten(std::span<const TwipRect> labels, double gap) {
    std::vector<bool> written(labels.size(), false);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        bool clear = true;
        for (std::size_t j = 0; j < i && clear; ++j) {
            // A label left out never blocks a later one.
            clear = !written[j] || !Overlap(Grown(labels[i], gap), labels[j]);
        }
        written[i] = clear;
    }
    return written;
}

}  // namespace quorvel::viewer
