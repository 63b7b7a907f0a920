#pragma once
// The markers on the map canvas: a picture with a place, a tooltip and an
// optional text label. Marker n (1 to MarkerCount) lies on top of every marker
// with a lower number. Pictures are file paths; the window loads them.
// Iteration is over one contiguous array in drawing order.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::viewer {

struct MarkerLabel {
    std::string Caption;
    double Top = 0;
    double Left = 0;
    bool Visible = false;
};

struct Marker {
    double Top = 0;  // twips on the canvas
    double Left = 0;
    std::uint32_t Picture = 0;  // index into the pool's picture paths; 0 = none
    bool Visible = false;
    std::string ToolTip;
    MarkerLabel Label;
};

struct TwipSize {
    double Width = 0;
    double Height = 0;
};

struct TwipRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// The size of every marker's label (the template lblDatafield(0)).
inline constexpr TwipSize kMarkerLabelSize{2055, 375};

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

    // The id of path in the picture table, adding it when new (0 for "").
    std::uint32_t PictureId(std::string_view path);
    // The path of a picture id ("" for 0 or an unknown id).
    const std::string& PicturePath(std::uint32_t id) const;
    const std::string& PicturePath(const Marker& marker) const {
        return PicturePath(marker.Picture);
    }

  private:
    std::vector<Marker> markers_;
    std::vector<std::string> pictures_;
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
