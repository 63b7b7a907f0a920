/*
 * Keeps the markers in one vector numbered from 1, and the picture paths in a table where id 0
 * holds the empty path, so markers store small ids. The free functions wrap the pool with range
 * checks. ForEachVisibleMarkerIn walks the markers in drawing order and visits each one whose
 * picture or label overlaps an area.
 */
#include "viewer/core/marker_pool.h"

#include <algorithm>

namespace quorvel::viewer {

// pictures_ starts with one empty string: id 0, which is given for "" and returned for unknown
// ids.
MarkerPoolModel::MarkerPoolModel() : pictures_(1) {}

int MarkerPoolModel::Add() {
    markers_.emplace_back();
    // The new marker's number is the new count, so the first marker in an empty pool is 1.
    return Count();
}

void MarkerPoolModel::Clear() {
    // The picture table is kept, so picture ids stay the same across redraws.
    markers_.clear();
}

std::uint32_t MarkerPoolModel::PictureId(std::string_view path) {
    if (path.empty()) {
        return 0;
    }
    // A handful of distinct pictures serve all markers: a linear look-up is enough.
    const auto found = std::find(pictures_.begin() + 1, pictures_.end(), path);
    if (found != pictures_.end()) {
        return static_cast<std::uint32_t>(found - pictures_.begin());
    }
    pictures_.emplace_back(path);
    return static_cast<std::uint32_t>(pictures_.size() - 1);
}

const std::string& MarkerPoolModel::PicturePath(std::uint32_t id) const {
    return id < pictures_.size() ? pictures_[id] : pictures_.front();
}

int NewMarkerSlot(MarkerPoolModel& pool) {
    return pool.Add();
}

int MarkerCount(const MarkerPoolModel& pool) {
    return pool.Count();
}

void SetMarkerPicture(MarkerPoolModel& pool, int index, std::string_view path) {
    if (index < 1 || index > pool.Count()) {
        return;
    }
    pool.At(index).Picture = pool.PictureId(path);
}

void ClearMarkers(MarkerPoolModel& pool) {
    pool.Clear();
}

void PlaceMarker(MarkerPoolModel& pool, int index, double top, double left,
                 std::string_view toolTip) {
    if (index < 1 || index > pool.Count()) {
        return;
    }
    Marker& marker = pool.At(index);
    marker.Top = top;
    marker.Left = left;
    marker.Visible = true;
    marker.ToolTip = toolTip;
}

namespace {

bool Overlaps(const TwipRect& area, double left, double top, TwipSize size) {
    // Both comparisons are inclusive, so edges that merely touch count as overlapping.
    return left <= area.Left + area.Width && left + size.Width >= area.Left &&
           top <= area.Top + area.Height && top + size.Height >= area.Top;
}

}  // namespace

void ForEachVisibleMarkerIn(const MarkerPoolModel& pool, const TwipRect& area,
                            const PictureSizeOf& sizeOf, TwipSize labelSize,
                            const std::function<void(int n, const Marker&)>& visit) {
    // Sizes are asked once per picture, not once per marker.
    std::vector<std::optional<TwipSize>> sizes;
    const auto pictureSize = [&](std::uint32_t id) {
        // sizes grows to cover the highest id seen; an unset entry means the size hasn't been
        // asked yet.
        if (id >= sizes.size()) {
            sizes.resize(id + 1);
        }
        if (!sizes[id]) {
            const std::string& path = pool.PicturePath(id);
            // An empty path, or a picture that fails to load, counts as size 0, so it overlaps
            // only when its corner lies inside the area.
            sizes[id] = path.empty() ? TwipSize{} : sizeOf(path).value_or(TwipSize{});
        }
        return *sizes[id];
    };
    const auto& markers = pool.Markers();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker& marker = markers[i];
        const bool picture =
            marker.Visible && Overlaps(area, marker.Left, marker.Top, pictureSize(marker.Picture));
        const bool label =
            marker.Label.Visible && Overlaps(area, marker.Label.Left, marker.Label.Top, labelSize);
        if (picture || label) {
            // Numbers passed to visit count from 1, like At.
            visit(static_cast<int>(i) + 1, marker);
        }
    }
}

}  // namespace quorvel::viewer
