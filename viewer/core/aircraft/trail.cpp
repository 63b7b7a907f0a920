/*
 * Keeps the trail as stored points plus at most one pending latest position. Add stores a position
 * when it starts a segment or once spacing positions have passed since the last stored one;
 * otherwise it holds the position as latest_ until the next reading. Store halves the vector
 * through Thin and doubles the spacing whenever the vector is full. Line, Last and BeforeLast see
 * the stored points with latest_ appended, and TrailSegments splits that line into canvas
 * polylines.
 */
#include "viewer/core/aircraft/trail.h"

#include <algorithm>
#include <cmath>

#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer {
namespace {

bool SamePlace(GeoPoint a, GeoPoint b) {
    return a.Latitude == b.Latitude && a.Longitude == b.Longitude;
}

bool IsJump(GeoPoint from, GeoPoint to) {
    return std::abs(to.Latitude - from.Latitude) > kTrailJump ||
           std::abs(to.Longitude - from.Longitude) > kTrailJump;
}

}  // namespace

// A capacity under 2 is raised to 2.
Trail::Trail(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 2)) {
    points_.reserve(capacity_);
}

void Trail::Add(GeoPoint position) {
    const std::optional<TrailPoint> previous = Last();
    // A repeat returns before broken_ is cleared, so a pending break waits for a new place.
    if (previous && SamePlace(previous->Position, position)) {
        return;
    }
    const bool jump = !previous || broken_ || IsJump(previous->Position, position);
    broken_ = false;
    if (jump && latest_) {
        // The old segment ends where the aircraft really was.
        Store(*latest_);
    }
    latest_.reset();
    const TrailPoint point{position, jump};
    // With spacing 2: a is stored, b waits as latest_, then c is stored and b is dropped. Jump
    // points are always stored.
    if (jump || ++sinceStored_ >= spacing_) {
        Store(point);
    } else {
        latest_ = point;
    }
}

void Trail::Store(TrailPoint point) {
    if (points_.size() == capacity_) {
        Thin();
    }
    points_.push_back(point);
    sinceStored_ = 0;
}

// Keeps every second point; a dropped segment start passes to the next point
// kept, so a break in the line stays a break.
void Trail::Thin() {
    std::size_t kept = 0;
    bool carryStart = false;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // Odd indices are dropped, so 4096 points become 2048, taken from indices 0, 2, 4 and so
        // on.
        if (i % 2 == 1) {
            carryStart = carryStart || points_[i].StartsSegment;
            continue;
        }
        TrailPoint point = points_[i];
        point.StartsSegment = point.StartsSegment || carryStart;
        carryStart = false;
        points_[kept++] = point;
    }
    points_.resize(kept);
    spacing_ *= 2;
}

void Trail::Break() {
    broken_ = true;
}

void Trail::Clear() {
    points_.clear();
    broken_ = false;
    latest_.reset();
    spacing_ = 1;
    sinceStored_ = 0;
}

std::vector<TrailPoint> Trail::Line() const {
    std::vector<TrailPoint> line = points_;
    if (latest_) {
        line.push_back(*latest_);
    }
    return line;
}

std::optional<TrailPoint> Trail::Last() const {
    if (latest_) {
        return latest_;
    }
    return points_.empty() ? std::nullopt : std::optional<TrailPoint>(points_.back());
}

std::optional<TrailPoint> Trail::BeforeLast() const {
    // With a pending latest_, the point before it is the last stored one, points_[size - 1].
    const std::size_t stored = latest_ ? points_.size() + 1 : points_.size();
    return stored < 2 ? std::nullopt : std::optional<TrailPoint>(points_[stored - 2]);
}

std::vector<std::vector<MapPoint>> TrailSegments(const Trail& trail, TwipSize canvas) {
    std::vector<std::vector<MapPoint>> segments;
    for (const TrailPoint& point : trail.Line()) {
        // The first point always opens a segment, flagged or not.
        if (point.StartsSegment || segments.empty()) {
            segments.emplace_back();
        }
        segments.back().push_back(GeoToCanvas(canvas, point.Position));
    }
    return segments;
}

}  // namespace quorvel::viewer
