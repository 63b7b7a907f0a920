/*
 * Gathers the pool's labelled cities as placement requests and its visible obstacle, airfield and
 * state-view markers as symbols, runs PlaceLabels, then writes each result back. Marker boxes
 * share one size cache. The pool is walked once, and requests and cities stay index-aligned, so
 * places[i] belongs to cities[i].
 */
#include "viewer/core/labels/city_labels.h"

#include <optional>
#include <vector>

#include "viewer/core/labels/label_placement.h"
#include "viewer/core/labels/symbol_cover.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The picture box of each marker, each picture sized once; a picture that
// can't be sized is a point.
class PictureBoxes {
  public:
    PictureBoxes(const MarkerPoolModel& pool, const PictureSizeOf& pictureSize)
        : pool_(pool), pictureSize_(pictureSize) {}

    // Picture ids index sizes_, which grows on first sight of a larger id. A failed size lookup is
    // stored as zero, so it is not asked for again.
    TwipRect Of(const Marker& marker) {
        if (marker.Picture >= sizes_.size()) {
            sizes_.resize(marker.Picture + 1);
        }
        std::optional<TwipSize>& size = sizes_[marker.Picture];
        if (!size) {
            size = pictureSize_(pool_.PicturePath(marker)).value_or(TwipSize{});
        }
        // The box starts at the marker's corner (Left, Top), not at its centre.
        return TwipRect{marker.Left, marker.Top, size->Width, size->Height};
    }

  private:
    const MarkerPoolModel& pool_;
    const PictureSizeOf& pictureSize_;
    std::vector<std::optional<TwipSize>> sizes_;  // by picture id
};

bool IsSymbol(const Marker& marker) {
    const MarkerKind kind = marker.Source.Kind;
    return marker.Visible && (kind == MarkerKind::Object || kind == MarkerKind::Airfield ||
                              kind == MarkerKind::StateObject);
}

}  // namespace

void ArrangeCityLabels(ViewerState& state, const PictureSizeOf& pictureSize,
                       const TextSizeOf& textSize) {
    MarkerPoolModel& pool = state.MarkerPool;
    PictureBoxes boxes(pool, pictureSize);
    std::vector<int> cities;
    std::vector<LabelRequest> requests;
    const TwipSize canvas{state.Picture2.Width, state.Picture2.Height};
    SymbolCover symbols(canvas);
    // Pool positions run from 1 to Count.
    for (int n = 1; n <= pool.Count(); ++n) {
        const Marker& marker = pool.At(n);
        if (marker.Label != 0) {  // the cities layer gives a label to the cities it shows
            const MarkerLabel& label = pool.LabelOf(marker);
            cities.push_back(n);
            requests.push_back({label.Priority, boxes.Of(marker), textSize(label.Caption)});
        } else if (IsSymbol(marker)) {
            symbols.Take(boxes.Of(marker));
        }
    }
    const auto places = PlaceLabels(requests, symbols, canvas);
    for (std::size_t i = 0; i < cities.size(); ++i) {
        MarkerLabel& label = pool.GiveLabel(cities[i]);
        label.Visible = places[i].has_value();
        // The marker follows its label, so a city that gives way disappears entirely; its label
        // rectangle keeps its old values.
        pool.At(cities[i]).Visible = label.Visible;
        if (places[i]) {
            label.Top = places[i]->Top;
            label.Left = places[i]->Left;
            label.Width = places[i]->Width;
            label.Height = places[i]->Height;
        }
    }
}

}  // namespace quorvel::viewer
