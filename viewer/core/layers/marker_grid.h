#pragma once
// A spatial index of the marker pool, built once per redraw: the canvas asks
// it which markers lie in the part it repaints and which marker lies on top
// under the pointer, without walking every marker. Places are twips.

#include <utility>
#include <vector>

#include "viewer/core/layers/marker_pool.h"

namespace quorvel::viewer {

class MarkerGrid {
  public:
    // Indexes the visible markers and labels of pool on a canvas of the given
    // size; sizeOf gives a picture's size (asked once per picture). A picture
    // that can't be sized covers nothing; its marker's label still counts.
    MarkerGrid(const MarkerPoolModel& pool, const PictureSizeOf& sizeOf, TwipSize canvas,
               double cellTwips = 1500);

    // The numbers of the markers whose visible picture or label overlaps area
    // on the canvas, in drawing order (the topmost last).
    std::vector<int> In(const TwipRect& area) const;

    // The topmost marker whose picture or label holds the point; 0 when none.
    // Topmost as painted: a city's picture lies over the obstacles and
    // airfields drawn after it, up to the next picture of no table (the grid,
    // the water). A picture laid over the map (PictureOnly) is never found.
    int At(double x, double y) const;
    // The topmost marker whose picture holds the point, whatever name lies
    // over it: the marker a tooltip speaks of. 0 when none.
    int PictureAt(double x, double y) const;

    // A marker's picture size (0 x 0 for none or a picture that can't be read).
    TwipSize PictureSize(const Marker& marker) const;

  private:
    // Half-open: a box holds its left and top edges, not its right and bottom.
    struct Box {
        double left, top, right, bottom;
        bool Holds(double x, double y) const {
            return x >= left && x < right && y >= top && y < bottom;
        }
        bool Overlaps(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom &&
                   other.top < bottom;
        }
    };

    // The topmost marker whose picture (or, with labels, label) holds the point.
    int Topmost(double x, double y, bool labels) const;
    // Marker n's place in the painting order: the larger, the later painted.
    std::pair<int, int> PaintedAt(int n) const;
    Box PictureBox(const Marker& marker) const;
    static Box LabelBox(const MarkerLabel& label);
    void Insert(int n, const Box& box);
    int Column(double x) const;
    int Row(double y) const;

    const MarkerPoolModel& pool_;
    std::vector<TwipSize> sizes_;  // by picture id
    double cell_;
    int columns_;
    int rows_;
    std::vector<std::vector<int>> cells_;
    std::vector<int> tableless_;  // the markers of no table (grid, water), in order
};

}  // namespace quorvel::viewer
