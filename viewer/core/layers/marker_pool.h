#pragma once
// The markers on the map canvas: a picture with a place, a tooltip and an
// optional text label. Marker n (1 to MarkerCount) lies on top of every marker
// with a lower number. Pictures are file paths; the window loads them.
// Iteration is over one contiguous array in drawing order. Only cities have
// labels: they are kept beside the markers, so that the hundred thousand
// obstacles of a layer don't each carry an empty one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

// The size of a marker's label as the template lblDatafield(0) gives it;
// arranging the labels sizes each to its text on one line.
inline constexpr TwipSize kMarkerLabelSize{2055, 375};

struct MarkerLabel {
    std::string Caption;
    double Top = 0;
    double Left = 0;
    bool Visible = false;
    int Priority = 0;  // where labels compete for room, the lower is placed first
    double Width = kMarkerLabelSize.Width;
    double Height = kMarkerLabelSize.Height;
};

// Which table a marker was drawn from; None for the grid and the water.
enum class MarkerKind : std::uint8_t { None, Object, Airfield, City, StateObject };

// The database row behind a marker: the Row-th row (from 1) that its drawer's
// query walked; for the state view, of the query of the state numbered State.
struct MarkerSource {
    MarkerKind Kind = MarkerKind::None;
    std::int16_t State = 0;
    std::uint32_t Row = 0;
};

// Kept to 64 bytes: a layer of a million obstacles holds a million of them.
struct Marker {
    double Top = 0;  // twips on the canvas
    double Left = 0;
    std::uint32_t Label = 0;    // index into the pool's labels; 0 = none
    std::uint16_t Picture = 0;  // index into the pool's picture paths; 0 = none
    bool Visible = false;
    // A picture laid over the map (the water overlay): painted, never what
    // the pointer hovers or clicks.
    bool PictureOnly = false;
    MarkerSource Source;
    std::string ToolTip;
};
static_assert(sizeof(Marker) <= 64, "a marker grows every layer's memory by a million times");

class MarkerPoolModel {
  public:
    MarkerPoolModel();

    int Count() const { return static_cast<int>(markers_.size()); }
    // Marker n, 1 <= n <= Count().
    const Marker& At(int n) const { return markers_[static_cast<std::size_t>(n - 1)]; }
    Marker& At(int n) { return markers_[static_cast<std::size_t>(n - 1)]; }
    // All markers in drawing order (marker 1 first, the topmost last).
    const std::vector<Marker>& Markers() const { return markers_; }

    int Add();
    void Clear();
    // Makes room for more markers, so that a layer's walk doesn't grow the
    // pool row by row.
    void Reserve(std::size_t more) { markers_.reserve(markers_.size() + more); }

    // The id of path in the picture table, adding it when new (0 for "", and
    // for a new path once the table holds 65,535).
    std::uint16_t PictureId(std::string_view path);
    // The path of a picture id ("" for 0 or an unknown id).
    const std::string& PicturePath(std::uint16_t id) const;
    const std::string& PicturePath(const Marker& marker) const {
        return PicturePath(marker.Picture);
    }

    // The marker's label: a hidden one without caption where it has none.
    const MarkerLabel& LabelOf(const Marker& marker) const { return labels_[marker.Label]; }
    const MarkerLabel& LabelOf(int n) const { return LabelOf(At(n)); }
    // Marker n's label, given one first where it has none.
    MarkerLabel& GiveLabel(int n);

  private:
    std::vector<Marker> markers_;
    std::vector<std::string> pictures_;
    std::vector<MarkerLabel> labels_;  // labels_[0]: the label of markers without one
};

// Raises the count and returns the new marker's number; the marker is
// invisible, without picture, tooltip or label.
int NewMarkerSlot(MarkerPoolModel& pool);
int MarkerCount(const MarkerPoolModel& pool);
// Gives marker index the picture file path; an index outside the pool is
// passed over.
void SetMarkerPicture(MarkerPoolModel& pool, int index, std::string_view path);
// Removes every marker; the count becomes 0.
void ClearMarkers(MarkerPoolModel& pool);
// Puts marker index at top, left and makes it visible with toolTip.
void PlaceMarker(MarkerPoolModel& pool, int index, double top, double left,
                 std::string_view toolTip = {});

// The size of a picture file in twips, or nothing when it can't be loaded.
using PictureSizeOf = std::function<std::optional<TwipSize>(const std::string& path)>;

}  // namespace quorvel::viewer
