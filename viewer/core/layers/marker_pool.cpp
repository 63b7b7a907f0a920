/*
 * Holds the markers in a vector addressed by 1-based numbers. Pictures are kept as 16-bit ids into
 * a path table, and labels sit in a side table. Id 0 and label 0 mean none. The free functions
 * wrap the model and ignore numbers outside 1 to Count.
 */
#include "viewer/core/layers/marker_pool.h"

#include <algorithm>
#include <limits>

namespace quorvel::viewer {

// Slot 0 of each table is the empty entry that id 0 and label 0 point to.
MarkerPoolModel::MarkerPoolModel() : pictures_(1), labels_(1) {}

int MarkerPoolModel::Add() {
    markers_.emplace_back();
    return Count();
}

void MarkerPoolModel::Clear() {
    markers_.clear();
    // Pictures are kept across Clear, so a path keeps its id between redraws; the labels shrink
    // back to their reserved slot.
    labels_.resize(1);
}

MarkerLabel& MarkerPoolModel::GiveLabel(int n) {
    Marker& marker = At(n);
    if (marker.Label == 0) {
        marker.Label = static_cast<std::uint32_t>(labels_.size());
        labels_.emplace_back();
    }
    return labels_[marker.Label];
}

std::uint16_t MarkerPoolModel::PictureId(std::string_view path) {
    if (path.empty()) {
        return 0;
    }
    // A handful of distinct pictures serve all markers: a linear look-up is enough.
    const auto found = std::find(pictures_.begin() + 1, pictures_.end(), path);
    if (found != pictures_.end()) {
        return static_cast<std::uint16_t>(found - pictures_.begin());
    }
    // A marker's id is 16 bits wide (see Marker); no drawer comes near.
    if (pictures_.size() > std::numeric_limits<std::uint16_t>::max()) {
        // When the table is full the marker gets id 0, the empty path, which MarkerGrid sizes as 0
        // x 0.
        return 0;
    }
    pictures_.emplace_back(path);
    return static_cast<std::uint16_t>(pictures_.size() - 1);
}

const std::string& MarkerPoolModel::PicturePath(std::uint16_t id) const {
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

}  // namespace quorvel::viewer
