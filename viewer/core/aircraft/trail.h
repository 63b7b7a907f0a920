#pragma once
// The aircraft's flown track in geographic positions, so that it is drawn
// right on every zoom step. Its memory is bounded for a flight of any length:
// when full, every second point is dropped and from then on only every second
// position is kept (then every fourth, ...), so the whole flight stays at a
// coarser spacing. The latest position is always part of the line.

#include <cstddef>
#include <optional>
#include <vector>

#include "viewer/core/geometry/map_point.h"

namespace quorvel::viewer {

struct TrailPoint {
    GeoPoint Position;
    bool StartsSegment = false;  // no line to it from the point before
};

// Enough for a smooth line over a day's flying at the coarsest spacing.
inline constexpr std::size_t kTrailCapacity = 4096;

// A step further than this (degrees in latitude or longitude) between two
// positions is a jump of the simulator (a new flight, a moved aircraft), not
// flight: the line breaks there. So does a time without positions (Break):
// what the aircraft flew meanwhile is not known.
inline constexpr double kTrailJump = 1.0;

class Trail {
  public:
    explicit Trail(std::size_t capacity = kTrailCapacity);

    // A position as read; the same position again (standing still) adds
    // nothing.
    void Add(GeoPoint position);
    // The next position added starts a new piece of the line.
    void Break();
    void Clear();

    // The line's points in flown order, the latest position last.
    std::vector<TrailPoint> Line() const;
    // The line's last point (the latest position) and the one before it,
    // without copying the line; nothing where the line is that short.
    std::optional<TrailPoint> Last() const;
    std::optional<TrailPoint> BeforeLast() const;
    // The points held, the latest position not counted (never over capacity).
    std::size_t Stored() const { return points_.size(); }
    // Positions between two stored points.
    std::size_t Spacing() const { return spacing_; }

  private:
    void Store(TrailPoint point);
    void Thin();

    std::size_t capacity_;
    std::vector<TrailPoint> points_;
    std::optional<TrailPoint> latest_;  // read but not stored
    std::size_t spacing_ = 1;
    std::size_t sinceStored_ = 0;
    bool broken_ = false;
};

// The line's segments as exact points on a canvas of size canvas.
std::vector<std::vector<MapPoint>> TrailSegments(const Trail& trail, TwipSize canvas);

}  // namespace quorvel::viewer
