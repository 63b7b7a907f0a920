/*
 * Lays out the marker pool's labels. Each visible marker with a visible label becomes a request
 * carrying its priority, picture box and caption size. PlaceLabels fits the requests over the
 * canvas (Picture2's size), and its answers are written back to the labels in request order.
 */
#include "viewer/core/city_labels.h"

#include <map>
#include <vector>

#include "viewer/core/label_placement.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// A marker's picture box; a picture that can't be sized is a point.
TwipRect PictureBox(const MarkerPoolModel& pool, const Marker& marker,
                    const PictureSizeOf& pictureSize, std::map<std::uint32_t, TwipSize>& sizes) {
    // Sizes are cached by picture id, so each picture is measured once per arrangement.
    auto found = sizes.find(marker.Picture);
    if (found == sizes.end()) {
        const auto size = pictureSize(pool.PicturePath(marker));
        // A picture that can't be sized gets a zero size, which makes its box the marker's corner
        // point.
        found = sizes.emplace(marker.Picture, size.value_or(TwipSize{})).first;
    }
    return TwipRect{marker.Left, marker.Top, found->second.Width, found->second.Height};
}

}  // namespace

void ArrangeCityLabels(ViewerState& state, const PictureSizeOf& pictureSize,
                       const TextSizeOf& textSize) {
    MarkerPoolModel& pool = state.MarkerPool;
    std::vector<int> labelled;
    std::vector<LabelRequest> requests;
    std::map<std::uint32_t, TwipSize> sizes;
    for (int n = 1; n <= pool.Count(); ++n) {
        const Marker& marker = pool.At(n);
        const MarkerLabel& label = pool.LabelOf(marker);
        if (marker.Visible && label.Visible) {
            // labelled holds the pool index beside each request, so places[i] finds its label
            // again.
            labelled.push_back(n);
            requests.push_back(LabelRequest{label.Priority,
                                            PictureBox(pool, marker, pictureSize, sizes),
                                            textSize(label.Caption)});
        }
    }
    const auto places =
        PlaceLabels(requests, TwipSize{state.Picture2.Width, state.Picture2.Height});
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        MarkerLabel& label = pool.GiveLabel(labelled[i]);
        // A label without a place is hidden; its old Top and Left stay as they were.
        label.Visible = places[i].has_value();
        if (places[i]) {
            label.Top = places[i]->Top;
            label.Left = places[i]->Left;
        }
    }
}

}  // namespace quorvel::viewer
